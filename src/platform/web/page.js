// The page around the game: the canvas scaled to the window with its aspect
// kept, keyboard and mouse, the animation-frame loop, Web Audio. With ?test
// in the address the game does not start: window.kzTest runs the runner's
// scripts on a virtual clock instead (the browser test uses it).
'use strict';
(function () {
  var testMode = new URLSearchParams(location.search).has('test');
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('screen');
  var ctx = canvas.getContext('2d', {alpha: false});
  var status = document.getElementById('status');
  var image = null;
  var running = false;

  // The frame's RGBA pixels live in the module's memory; the image is a view
  // of them, made again when the memory grows.
  Module.kzBlit = function (ptr, x, y, w, h) {
    var heap = Module.HEAPU8;
    if (!image || image.data.buffer !== heap.buffer || image.data.byteOffset !== ptr)
      image = new ImageData(new Uint8ClampedArray(heap.buffer, ptr, 800 * 600 * 4), 800, 600);
    ctx.putImageData(image, 0, 0, x, y, w, h);
  };

  // The effect channel: a new sound stops the one playing.
  Module.kzSound = {
    context: null,
    buffers: [],
    current: null,
    audio: function () {
      if (!this.context) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (Context) this.context = new Context();
      }
      return this.context;
    },
    define: function (channels, rate, frames, ptr) {
      var audio = this.audio();
      if (!audio || frames <= 0) return -1;
      try {
        var b = audio.createBuffer(channels, frames, rate);
        var all = Module.HEAPF32.subarray(ptr >> 2, (ptr >> 2) + channels * frames);
        for (var c = 0; c < channels; ++c) b.copyToChannel(all.subarray(c * frames, (c + 1) * frames), c);
        this.buffers.push(b);
        return this.buffers.length - 1;
      } catch (e) {
        return -1;
      }
    },
    play: function (id) {
      if (this.current) {
        try { this.current.stop(); } catch (e) {}
        this.current = null;
      }
      var b = this.buffers[id];
      if (!b || !this.context) return;
      var source = this.context.createBufferSource();
      source.buffer = b;
      source.connect(this.context.destination);
      source.start();
      this.current = source;
    },
  };
  // Browsers keep sound off until the player does something on the page.
  function wakeAudio() {
    var audio = Module.kzSound.audio();
    if (audio && audio.state === 'suspended') audio.resume();
  }

  // The largest 4:3 rectangle that fits the stage, centred by the stage.
  function fit() {
    var w = stage.clientWidth, h = stage.clientHeight;
    var scale = Math.min(w / 800, h / 600);
    canvas.style.width = Math.floor(800 * scale) + 'px';
    canvas.style.height = Math.floor(600 * scale) + 'px';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  function toFrame(e) {
    var r = canvas.getBoundingClientRect();
    var x = Math.floor((e.clientX - r.left) * 800 / r.width), y = Math.floor((e.clientY - r.top) * 600 / r.height);
    return x >= 0 && y >= 0 && x < 800 && y < 600 ? [x, y] : null;
  }
  canvas.addEventListener('pointerup', function (e) {
    wakeAudio();
    var p = toFrame(e);
    if (running && e.button === 0 && p) Module._kz_click(p[0], p[1]);
  });
  canvas.addEventListener('pointermove', function (e) {
    var p = toFrame(e);
    if (running && p) Module._kz_move(p[0], p[1]);
  });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen();
  }
  window.addEventListener('keydown', function (e) {
    wakeAudio();
    if (!running || e.ctrlKey || e.altKey || e.metaKey) return;
    if (e.key === 'F11') {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    // Every press and every auto-repeat is one press of the letter.
    if (e.key.length === 1 && /[a-z]/i.test(e.key)) {
      e.preventDefault();
      Module._kz_key(e.key.toLowerCase().charCodeAt(0));
    }
  });

  function frame(now) {
    if (!Module._kz_frame(now)) {
      running = false;
      status.textContent = 'Hra skončila. Obnov stránku a hraj znovu.';
      stage.classList.add('ended');
      if (document.fullscreenElement) document.exitFullscreen();
      return;
    }
    requestAnimationFrame(frame);
  }

  // After main(), which enters the data tree.
  Module.postRun = function () {
    status.textContent = '';
    if (testMode) {
      window.kzTest = {
        run: function (script, seed) {
          return Module.ccall('kz_run_script', 'string', ['string', 'number'], [script, seed >>> 0]);
        },
      };
      window.kzReady = true;
      return;
    }
    Module._kz_start(performance.now());
    running = true;
    window.kzQuery = function (what) { return Module.ccall('kz_query', 'string', ['string'], [what]); };
    window.kzReady = true;
    requestAnimationFrame(frame);
  };
  Module.setStatus = function (text) {
    if (text) status.textContent = 'Nahrávám… ' + text.replace(/^Downloading data\.\.\. /, '');
  };
})();
