// The player's files (the save, the best results, the settings) live under
// /persist, kept in the browser's IndexedDB: read in before the game starts,
// written back after any call of the page on the game in which a file there
// was written and closed or renamed into place (the save's writer renames a
// temporary file over the old one, so the whole call has to end first).
// Where the browser has no IndexedDB or refuses it, /persist is only in
// memory: the game plays, and the page says once that nothing will be kept.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/persist');
  var loading = true, busy = false, again = false, due = false;
  Module['kzStoreIdle'] = function () {
    return !busy && !again && !due;
  };
  function lost(why) {
    Module['kzStorage'] = 'none';
    console.warn('Kurzovka: the browser keeps no files here:', why);
    if (Module['kzNoStorage']) Module['kzNoStorage']();
  }
  var idb = null;
  try {
    idb = typeof indexedDB !== 'undefined' ? indexedDB : null;
  } catch (e) {
    idb = null;  // reading it throws where the browser blocks storage
  }
  if (!idb) {
    lost('no IndexedDB');
    return;
  }
  FS.mount(IDBFS, {}, '/persist');
  Module['kzStorage'] = 'idb';
  addRunDependency('kz-persist');
  FS.syncfs(true, function (err) {
    loading = false;
    if (err) lost(err);
    removeRunDependency('kz-persist');
  });

  function store() {
    due = false;
    if (Module['kzStorage'] !== 'idb') return;
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('Kurzovka: the files could not be stored', err);
      else Module['kzStored'] = (Module['kzStored'] || 0) + 1;
      if (again) {
        again = false;
        store();
      }
    });
  }
  function changed(path) {
    // The files read in at the start are written by the storage itself.
    if (loading || due || typeof path !== 'string' || path.indexOf('/persist/') !== 0) return;
    due = true;
    setTimeout(store, 0);
  }
  var close = FS.close;
  FS.close = function (stream) {
    var wrote = (stream.flags & 3) !== 0;  // O_WRONLY or O_RDWR
    var path = stream.path;
    var result = close.apply(this, arguments);
    if (wrote) changed(path);
    return result;
  };
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var result = rename.apply(this, arguments);
    changed(to);
    return result;
  };
});
