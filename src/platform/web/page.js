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

  // Three channels, each cut off by its next sound: the effects, the air of
  // the brakes and doors, the announcements; and the engine loop, which
  // glides to each new rate and gain and steps back while the voice speaks.
  var EFFECTS = 0, AIR = 1, VOICE = 2;
  Module.kzSound = {
    context: null,
    buffers: [],
    channels: [],
    engineBus: null,
    loop: {id: -1, source: null, gain: null, want: 0},
    levels: {underVoice: 0.5, gainGlide: 0.08, rateGlide: 0.15},
    audio: function () {
      if (this.context) return this.context;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      var a = (this.context = new Context());
      for (var c = 0; c < 3; ++c) {
        var g = a.createGain();
        g.connect(a.destination);
        this.channels.push({gain: g, current: null});
      }
      this.engineBus = a.createGain();
      this.engineBus.connect(a.destination);
      return a;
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
    stop: function (channel) {
      var ch = this.channels[channel];
      if (!ch || !ch.current) return;
      try { ch.current.stop(); } catch (e) {}
      ch.current = null;
    },
    play: function (channel, id) {
      var audio = this.audio();
      if (!audio) return;
      this.stop(channel);
      var b = this.buffers[id], ch = this.channels[channel], self = this;
      if (b) {
        var source = audio.createBufferSource();
        source.buffer = b;
        source.connect(ch.gain);
        source.onended = function () {
          if (ch.current !== source) return;
          ch.current = null;
          if (channel === VOICE) self.duck();
        };
        source.start();
        ch.current = source;
      }
      if (channel === VOICE) this.duck();
    },
    engine: function (id, rate, gain) {
      var audio = this.audio();
      if (!audio) return;
      var loop = this.loop, now = audio.currentTime;
      if (id !== loop.id) {
        // Another loop (or none) fades the one playing out.
        if (loop.source) {
          loop.gain.gain.setTargetAtTime(0, now, this.levels.gainGlide);
          loop.source.stop(now + 8 * this.levels.gainGlide);
        }
        loop.id = id;
        loop.source = loop.gain = null;
        var b = this.buffers[id];
        if (b) {
          loop.gain = audio.createGain();
          loop.gain.gain.value = 0;
          loop.gain.connect(this.engineBus);
          loop.source = audio.createBufferSource();
          loop.source.buffer = b;
          loop.source.loop = true;
          loop.source.playbackRate.value = rate;
          loop.source.connect(loop.gain);
          loop.source.start();
        }
      }
      loop.want = gain;
      if (loop.source) loop.source.playbackRate.setTargetAtTime(rate, now, this.levels.rateGlide);
      this.duck();
    },
    duck: function () {
      var loop = this.loop;
      if (!loop.gain) return;
      var voice = this.channels[VOICE].current ? this.levels.underVoice : 1;
      loop.gain.gain.setTargetAtTime(loop.want * voice, this.context.currentTime, this.levels.gainGlide);
    },
    pause: function (on) {
      var audio = this.audio();
      this.paused = on;
      if (!audio) return;
      if (on) audio.suspend();
      else audio.resume();
    },
    silence: function () {
      this.engine(-1, 1, 0);
      this.stop(AIR);
      this.stop(VOICE);
    },
    mix: function (effects, air, announcements, engine, underVoice, gainGlide, rateGlide) {
      if (!this.audio()) return;
      this.channels[EFFECTS].gain.gain.value = effects;
      this.channels[AIR].gain.gain.value = air;
      this.channels[VOICE].gain.gain.value = announcements;
      this.engineBus.gain.value = engine;
      this.levels = {underVoice: underVoice, gainGlide: gainGlide, rateGlide: rateGlide};
    },
  };
  // Browsers keep sound off until the player does something on the page.
  function wakeAudio() {
    var audio = Module.kzSound.audio();
    if (audio && audio.state === 'suspended' && !Module.kzSound.paused) audio.resume();
  }

  // The largest 4:3 rectangle that fits the stage, centred by the stage.
  function fit() {
    var w = stage.clientWidth, h = stage.clientHeight;
    var scale = Math.min(w / 800, h / 600);
    canvas.style.width = Math.floor(800 * scale) + 'px';
    canvas.style.height = Math.floor(600 * scale) + 'px';
  }
  if (window.ResizeObserver) new ResizeObserver(fit).observe(stage);
  else window.addEventListener('resize', fit);
  fit();

  function toFrame(e) {
    var r = canvas.getBoundingClientRect();
    var x = Math.floor((e.clientX - r.left) * 800 / r.width), y = Math.floor((e.clientY - r.top) * 600 / r.height);
    return x >= 0 && y >= 0 && x < 800 && y < 600 ? [x, y] : null;
  }
  canvas.addEventListener('pointerup', function (e) {
    wakeAudio();
    var p = toFrame(e);
    if (!running || e.button !== 0 || !p) return;
    Module._kz_click(p[0], p[1]);
    wake();
  });
  canvas.addEventListener('pointermove', function (e) {
    var p = toFrame(e);
    if (!running || !p) return;
    Module._kz_move(p[0], p[1]);
    wake();
  });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // Leaving the full screen other than by F11 is the browser's Escape (which
  // the page may never see as a key): it pauses, as Escape does. Each exit
  // counts once, however the browser orders its change events.
  var inFullscreen = false, leavingByF11 = false;
  function leaveFullscreen(byF11) {
    inFullscreen = true;
    leavingByF11 = byF11;
    document.exitFullscreen();
  }
  function toggleFullscreen() {
    if (document.fullscreenElement) leaveFullscreen(true);
    else if (stage.requestFullscreen) stage.requestFullscreen();
  }
  document.addEventListener('fullscreenchange', function () {
    if (document.fullscreenElement) {
      inFullscreen = true;
      return;
    }
    if (!inFullscreen) return;
    inFullscreen = false;
    if (!leavingByF11 && running) {
      Module._kz_escape();
      wake();
    }
    leavingByF11 = false;
  });
  window.addEventListener('keydown', function (e) {
    wakeAudio();
    if (!running || e.ctrlKey || e.altKey || e.metaKey) return;
    if (e.key === 'F11') {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    if (e.key === 'Escape') {
      e.preventDefault();
      if (e.repeat) return;
      // In the full screen it leaves it, and that pauses (see above).
      if (document.fullscreenElement) leaveFullscreen(false);
      else Module._kz_escape();
      wake();
      return;
    }
    var f = /^F([5-9]|10)$/.exec(e.key);
    if (f) {
      e.preventDefault();
      Module._kz_function_key(Number(f[1]));
      wake();
      return;
    }
    // Every press and every auto-repeat is one press of the letter (or, with
    // the modern controls, a held P or B keeps its own rhythm).
    if (e.key.length === 1 && /[a-z]/i.test(e.key)) {
      e.preventDefault();
      Module._kz_key_down(e.key.toLowerCase().charCodeAt(0), e.repeat ? 1 : 0);
      wake();
    }
  });
  window.addEventListener('keyup', function (e) {
    if (!running || e.key.length !== 1 || !/[a-z]/i.test(e.key)) return;
    Module._kz_key_up(e.key.toLowerCase().charCodeAt(0));
    wake();
  });

  // Game controllers through the browser's Gamepad API, polled every frame
  // (its standard mapping): A, B, X, Y, Start, the left and right trigger,
  // in the order the module numbers them. A trigger goes down past half way
  // and up below a quarter.
  var PAD_BUTTONS = [0, 1, 2, 3, 9, 6, 7];
  var pads = {};
  function pollPads(now) {
    var list = navigator.getGamepads ? navigator.getGamepads() : [];
    var seen = {}, any = false;
    for (var i = 0; i < list.length; ++i) {
      var p = list[i];
      if (!p || p.mapping !== 'standard') continue;
      any = seen[p.index] = true;
      var held = pads[p.index] || (pads[p.index] = []);
      for (var c = 0; c < PAD_BUTTONS.length; ++c) {
        var b = p.buttons[PAD_BUTTONS[c]], value = b ? Math.max(b.value, b.pressed ? 1 : 0) : 0;
        var down = held[c] ? value >= 0.25 : value > 0.5;
        if (down !== !!held[c]) {
          held[c] = down;
          Module._kz_pad(p.index, c, down ? 1 : 0, now);
        }
      }
    }
    for (var index in pads) {
      if (seen[index]) continue;
      delete pads[index];
      Module._kz_pad_gone(Number(index));
    }
    return any;
  }
  window.addEventListener('gamepadconnected', function () {
    wake();
  });

  // On a touch screen, buttons under the picture: a controller of its own,
  // so that a held Plyn or Brzda repeats as a held trigger does.
  var TOUCH_PAD = 99;
  if (window.matchMedia && matchMedia('(pointer: coarse)').matches) document.body.classList.add('touch');
  Array.prototype.forEach.call(document.querySelectorAll('#touch button'), function (button) {
    var control = Number(button.dataset.pad), down = false;
    function set(on, e) {
      e.preventDefault();
      if (on === down || !running) return;
      down = on;
      wakeAudio();
      Module._kz_pad(TOUCH_PAD, control, on ? 1 : 0, performance.now());
      wake();
    }
    button.addEventListener('pointerdown', function (e) {
      button.setPointerCapture(e.pointerId);
      set(true, e);
    });
    button.addEventListener('pointerup', function (e) { set(false, e); });
    button.addEventListener('pointercancel', function (e) { set(false, e); });
    button.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  });

  // Frames come with the display's refresh while a timer is due within one;
  // otherwise the page sleeps until the next one is, or until input comes.
  var sleeping = 0;
  function frame(now) {
    var polling = pollPads(now);
    var wait = Module._kz_frame(now);
    if (wait < 0) {
      running = false;
      status.textContent = 'Hra skončila. Obnov stránku a hraj znovu.';
      stage.classList.add('ended');
      if (document.fullscreenElement) document.exitFullscreen();
      return;
    }
    if (wait <= 20 || polling) {
      requestAnimationFrame(frame);
    } else {
      sleeping = setTimeout(function () {
        sleeping = 0;
        requestAnimationFrame(frame);
      }, wait - 16);
    }
  }
  function deactivate() {
    if (!running) return;
    Module._kz_deactivate();
    wake();
  }
  window.addEventListener('blur', deactivate);
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) deactivate();
  });
  function wake() {
    if (!sleeping) return;
    clearTimeout(sleeping);
    sleeping = 0;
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
  // The program and the data come gzip-compressed whatever the server does;
  // the browser inflates them, and the module finds them ready.
  var expected = {}, arrived = {};
  function progress() {
    var got = 0, total = 0;
    for (var k in expected) {
      got += arrived[k];
      total += expected[k];
    }
    if (total) status.textContent = 'Nahrávám… ' + Math.floor((100 * got) / total) + ' %';
  }
  function fetchInflated(url) {
    return fetch(url)
      .then(function (response) {
        if (!response.ok || !response.body) throw new Error(url + ': ' + response.status);
        expected[url] = Number(response.headers.get('Content-Length')) || 0;
        arrived[url] = 0;
        var counted = response.body.pipeThrough(
          new TransformStream({
            transform: function (chunk, out) {
              arrived[url] += chunk.length;
              progress();
              out.enqueue(chunk);
            },
          })
        );
        return new Response(counted).arrayBuffer();
      })
      .then(function (packed) {
        // A server may have inflated it already, as a Content-Encoding.
        var bytes = new Uint8Array(packed, 0, 2);
        if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return packed;
        return new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
      });
  }
  Promise.all([fetchInflated('kurzovka.wasm.gz'), fetchInflated('kurzovka.data.gz')])
    .then(function (files) {
      Module.wasmBinary = files[0];
      Module.getPreloadedPackage = function () {
        return files[1];
      };
      var script = document.createElement('script');
      script.src = 'kurzovka.js';
      document.body.appendChild(script);
    })
    .catch(function (e) {
      status.textContent = 'Hru se nepodařilo nahrát: ' + e.message;
    });
})();
