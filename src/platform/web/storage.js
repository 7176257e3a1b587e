// The player's files (the save, the best results, the settings) live under
// /persist, kept in the browser's IndexedDB: read in before the game starts,
// written back whenever a file there has been written and closed, or renamed
// into place (the save's writer renames a temporary file over the old one).
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('kz-persist');
  FS.syncfs(true, function (err) {
    if (err) console.warn('Kurzovka: the stored files could not be read', err);
    removeRunDependency('kz-persist');
  });

  var busy = false, again = false;
  function store() {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('Kurzovka: the files could not be stored', err);
      busy = false;
      Module['kzStored'] = (Module['kzStored'] || 0) + 1;
      if (again) {
        again = false;
        store();
      }
    });
  }
  function kept(path) {
    return typeof path === 'string' && path.indexOf('/persist/') === 0;
  }
  var close = FS.close;
  FS.close = function (stream) {
    var wrote = kept(stream.path) && (stream.flags & 3) !== 0;  // O_WRONLY or O_RDWR
    var result = close.apply(this, arguments);
    if (wrote) store();
    return result;
  };
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var result = rename.apply(this, arguments);
    if (kept(to)) store();
    return result;
  };
  Module['kzStoreIdle'] = function () {
    return !busy && !again;
  };
});
