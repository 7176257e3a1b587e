// The page around the game: its files fetched with a bar and every failure
// said, the canvas scaled to the window with its aspect kept (and the touch
// buttons beside or under it), keyboard and mouse, the animation-frame loop,
// Web Audio, the offline copy. With ?test in the address the game does not
// start: window.kzTest runs the runner's scripts on a virtual clock instead
// (the browser test uses it). With ?virtual=SEED the game starts seeded, on a
// clock that moves only when the test calls window.kzAdvance(ms) (the test
// plays a whole shift so). ?canvas=2d draws without WebGL, ?canvas=webgl with
// it even where the processor draws it.
'use strict';
(function () {
  var params = new URLSearchParams(location.search);
  var testMode = params.has('test');
  var virtual = params.has('virtual'), virtualNow = 0;
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('screen');
  var running = false;

  // What the page says, in one box over the picture: the loading and its bar,
  // a failure and its button, the game's own messages (each with OK; the
  // game goes on meanwhile).
  var box = document.getElementById('box');
  var notes = [];
  function paint(cls, parts) {
    box.className = cls;
    box.replaceChildren.apply(box, parts);
    box.hidden = parts.length === 0;
  }
  function para(text, cls) {
    var p = document.createElement('p');
    p.textContent = text;
    if (cls) p.className = cls;
    return p;
  }
  function button(text, act) {
    var b = document.createElement('button');
    b.textContent = text;
    b.addEventListener('click', act);
    return b;
  }
  function showNotes() {
    if (!notes.length) return paint('', []);
    var parts = [];
    notes.forEach(function (n) {
      parts.push(para(n.title, 'title'), para(n.text));
    });
    parts.push(button('OK', function () {
      notes = [];
      showNotes();
    }));
    paint('note', parts);
  }
  var failed = false;
  function fail(title, text, retry) {
    failed = true;
    var parts = [para(title, 'title'), para(text)];
    if (retry) parts.push(button('Zkusit znovu', function () {
      failed = false;
      window.kzFailed = null;
      retry();
    }));
    paint('failed', parts);
    window.kzFailed = title + ' ' + text;
  }
  function note(title, text) {
    if (notes.some(function (n) { return n.text === text; })) return;
    notes.push({title: title, text: text});
    if (!failed && whole) showNotes();
  }
  Module.kzMessage = function (title, text) { note(title === 'Kurzovka' ? 'Chyba ve hře' : title, text); };
  var missingFonts = {};
  Module.kzMissingFont = function (file) {
    if (missingFonts[file]) return;
    missingFonts[file] = true;
    note('Chybí písmo', 'V balíčku hry chybí soubor ' + file.replace(/^.*\//, '') + ': texty psané tímto písmem nejsou vidět.');
  };
  Module.kzNoStorage = function () {
    note('Postup se neuloží', 'Prohlížeč hře nedovolil nic ukládat. Hrát můžeš, ale postup ve hře a nastavení ' +
         'se po zavření stránky ztratí.');
    Array.prototype.forEach.call(document.querySelectorAll('#keys .kept'), function (s) {
      s.textContent = 'Postup ve hře se tu neukládá: prohlížeč to nedovolil.';
    });
  };

  // The picture: what changed in the frame during a call on the game is
  // gathered into one rectangle and uploaded once (a WebGL texture drawn as
  // one quad, its pixels nearest, or the 2D canvas where WebGL is missing).
  // The frame's RGBA pixels live in the module's memory, a whole frame from
  // `ptr` on.
  var picture = (function () {
    var ptr = 0, x0 = 800, y0 = 600, x1 = 0, y1 = 0;
    var gl = null, ctx = null, image = null;
    function startGl() {
      if (params.get('canvas') === '2d' || !window.WebGL2RenderingContext) return null;
      // Drawn by the processor, WebGL costs far more than the 2D canvas
      // (headless chromium's SwiftShader: all of chromium 2.7 times as much).
      // A canvas keeps the first kind of context it is asked for: the
      // question goes to one of its own.
      if (params.get('canvas') !== 'webgl') {
        var probe = document.createElement('canvas').getContext('webgl2');
        var info = probe && probe.getExtension('WEBGL_debug_renderer_info');
        var renderer = info ? String(probe.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
        var lose = probe && probe.getExtension('WEBGL_lose_context');
        if (lose) lose.loseContext();
        if (/swiftshader|llvmpipe|softpipe|software/i.test(renderer)) return null;
      }
      var g = canvas.getContext('webgl2', {alpha: false, antialias: false, depth: false, stencil: false,
                                           preserveDrawingBuffer: false, powerPreference: 'low-power'});
      if (!g) return null;
      function shader(type, source) {
        var sh = g.createShader(type);
        g.shaderSource(sh, source);
        g.compileShader(sh);
        return sh;
      }
      var program = g.createProgram();
      g.attachShader(program, shader(g.VERTEX_SHADER, '#version 300 es\nin vec2 p; out vec2 uv;\n' +
        'void main() { uv = vec2(p.x + 1.0, 1.0 - p.y) * 0.5; gl_Position = vec4(p, 0.0, 1.0); }'));
      g.attachShader(program, shader(g.FRAGMENT_SHADER, '#version 300 es\nprecision mediump float;\n' +
        'uniform sampler2D t; in vec2 uv; out vec4 c; void main() { c = texture(t, uv); }'));
      g.linkProgram(program);
      if (!g.getProgramParameter(program, g.LINK_STATUS)) return null;
      g.useProgram(program);
      g.bindBuffer(g.ARRAY_BUFFER, g.createBuffer());
      g.bufferData(g.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), g.STATIC_DRAW);
      var at = g.getAttribLocation(program, 'p');
      g.enableVertexAttribArray(at);
      g.vertexAttribPointer(at, 2, g.FLOAT, false, 0, 0);
      g.bindTexture(g.TEXTURE_2D, g.createTexture());
      g.texStorage2D(g.TEXTURE_2D, 1, g.RGBA8, 800, 600);
      g.texParameteri(g.TEXTURE_2D, g.TEXTURE_MIN_FILTER, g.NEAREST);
      g.texParameteri(g.TEXTURE_2D, g.TEXTURE_MAG_FILTER, g.NEAREST);
      g.texParameteri(g.TEXTURE_2D, g.TEXTURE_WRAP_S, g.CLAMP_TO_EDGE);
      g.texParameteri(g.TEXTURE_2D, g.TEXTURE_WRAP_T, g.CLAMP_TO_EDGE);
      g.pixelStorei(g.UNPACK_ROW_LENGTH, 800);
      g.viewport(0, 0, 800, 600);
      return g;
    }
    gl = startGl();
    if (!gl) ctx = canvas.getContext('2d', {alpha: false});
    canvas.addEventListener('webglcontextlost', function (e) { e.preventDefault(); });
    canvas.addEventListener('webglcontextrestored', function () {
      gl = startGl();
      whole();
      present();
    });
    function whole() {
      x0 = y0 = 0;
      x1 = 800;
      y1 = 600;
    }
    function present() {
      if (x0 >= x1 || y0 >= y1 || !ptr) return false;
      var heap = Module.HEAPU8;
      if (gl) {
        gl.texSubImage2D(gl.TEXTURE_2D, 0, x0, y0, x1 - x0, y1 - y0, gl.RGBA, gl.UNSIGNED_BYTE, heap,
                         ptr + (y0 * 800 + x0) * 4);
        gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
      } else {
        // A view of the module's memory, made again when the memory grows.
        if (!image || image.data.buffer !== heap.buffer || image.data.byteOffset !== ptr)
          image = new ImageData(new Uint8ClampedArray(heap.buffer, ptr, 800 * 600 * 4), 800, 600);
        ctx.putImageData(image, 0, 0, x0, y0, x1 - x0, y1 - y0);
      }
      x0 = 800;
      y0 = 600;
      x1 = y1 = 0;
      // For bench/measure_web.mjs: when the first frame came, how many since.
      window.kzPresented = (window.kzPresented || 0) + 1;
      if (!window.kzFirstFrame) window.kzFirstFrame = performance.now();
      return true;
    }
    return {
      kind: gl ? 'webgl' : '2d',
      blit: function (p, x, y, w, h) {
        if (p !== ptr) {
          ptr = p;
          whole();
        }
        x0 = Math.min(x0, x);
        y0 = Math.min(y0, y);
        x1 = Math.max(x1, x + w);
        y1 = Math.max(y1, y + h);
      },
      present: present,
      // The picture as shown, RGBA from the top row down (for the test).
      read: function () {
        present();
        if (!gl) return ctx.getImageData(0, 0, 800, 600).data;
        gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
        var up = new Uint8Array(800 * 600 * 4), down = new Uint8Array(800 * 600 * 4);
        gl.readPixels(0, 0, 800, 600, gl.RGBA, gl.UNSIGNED_BYTE, up);
        for (var y = 0; y < 600; ++y) down.set(up.subarray((599 - y) * 3200, (600 - y) * 3200), y * 3200);
        return down;
      },
    };
  })();
  Module.kzBlit = picture.blit;
  window.kzPicture = picture;

  // Three channels, each cut off by its next sound: the effects, the air of
  // the brakes and doors, the announcements; and the engine loop, which
  // glides to each new rate and gain and steps back while the voice speaks.
  // A context left running with nothing to play still costs the browser its
  // audio threads (in the menu a third of all the page takes): two seconds
  // after the last sound it is suspended, and the next sound resumes it.
  var EFFECTS = 0, AIR = 1, VOICE = 2;
  Module.kzSound = {
    context: null,
    buffers: [],
    channels: [],
    engineBus: null,
    loop: {id: -1, source: null, gain: null, want: 0},
    levels: {underVoice: 0.5, gainGlide: 0.08, rateGlide: 0.15},
    resting: 0,
    sounding: function () {
      return !!this.loop.source || this.channels.some(function (c) { return c.current; });
    },
    // After a sound ended or stopped: suspended if nothing plays by then.
    rest: function () {
      var self = this;
      clearTimeout(this.resting);
      this.resting = setTimeout(function () {
        var a = self.context;
        if (a && a.state === 'running' && !self.paused && !self.sounding()) a.suspend();
      }, 2000);
    },
    // A sound starts: the context runs unless the game is paused.
    sound: function () {
      clearTimeout(this.resting);
      if (this.context.state === 'suspended' && !this.paused) this.context.resume();
    },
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
      this.rest();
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
      this.rest();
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
          self.rest();
        };
        source.start();
        ch.current = source;
        this.sound();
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
          this.sound();
        } else {
          this.rest();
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
      else {
        audio.resume();
        this.rest();
      }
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
    if (audio && audio.state === 'suspended' && !Module.kzSound.paused) {
      audio.resume();
      Module.kzSound.rest();
    }
  }

  // The largest 4:3 rectangle that fits the stage, centred by the stage. On
  // a touch screen the buttons go under the picture or beside it, whichever
  // leaves it larger: beside it each column keeps SIDE pixels.
  var SIDE = 120, touch = false;
  function fit() {
    var body = document.body, scale;
    if (touch && document.fullscreenElement !== stage) {
      body.classList.remove('sides');
      var under = Math.min(stage.clientWidth / 800, stage.clientHeight / 600);
      var beside = Math.min((body.clientWidth - 2 * SIDE - 32) / 800, body.clientHeight / 600);
      body.classList.toggle('sides', beside > under);
      scale = Math.max(under, beside);
    } else {
      scale = Math.min(stage.clientWidth / 800, stage.clientHeight / 600);
    }
    canvas.style.width = Math.max(1, Math.floor(800 * scale)) + 'px';
    canvas.style.height = Math.max(1, Math.floor(600 * scale)) + 'px';
  }
  // The stage is as wide as the picture beside the buttons: the window's size
  // is what counts.
  if (window.ResizeObserver) new ResizeObserver(fit).observe(document.documentElement);
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);

  // Clicks and keys wait, in order, until the whole data tree is in: the
  // menu is up before the rest of the data has come, and any step from it
  // may need some of that.
  var whole = false, held = [];
  function game(step) {
    if (!whole) {
      held.push(step);
      return;
    }
    step();
    wake();
  }
  function allIn() {
    whole = true;
    window.kzWhole = true;
    stood += performance.now() - stoodSince;
    held.splice(0).forEach(function (step) { step(); });
    if (running && !virtual) requestAnimationFrame(frame);
  }

  function toFrame(e) {
    var r = canvas.getBoundingClientRect();
    var x = Math.floor((e.clientX - r.left) * 800 / r.width), y = Math.floor((e.clientY - r.top) * 600 / r.height);
    return x >= 0 && y >= 0 && x < 800 && y < 600 ? [x, y] : null;
  }
  canvas.addEventListener('pointerup', function (e) {
    wakeAudio();
    var p = toFrame(e);
    if (!running || e.button !== 0 || !p) return;
    game(function () { Module._kz_click(p[0], p[1]); });
  });
  canvas.addEventListener('pointermove', function (e) {
    var p = toFrame(e);
    if (!running || !p || !whole) return;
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
    if (!leavingByF11 && running) game(function () { Module._kz_escape(); });
    leavingByF11 = false;
  });
  // The keys by their place, so that every layout drives: a Latin letter is
  // taken as it is written on the key, any other character by the letter key
  // it sits on (P on a Russian keyboard writes "з"). Esc and the function
  // keys by their place too.
  function letterOf(e) {
    if (e.key && e.key.length === 1 && /[a-z]/i.test(e.key)) return e.key.toLowerCase();
    var m = /^Key([A-Z])$/.exec(e.code || '');
    return m ? m[1].toLowerCase() : null;
  }
  function namedKey(e) {
    return /^(Escape|F\d+)$/.test(e.code || '') ? e.code : e.key;
  }
  window.addEventListener('keydown', function (e) {
    wakeAudio();
    if (!running || e.ctrlKey || e.altKey || e.metaKey) return;
    var named = namedKey(e);
    // Watching a drive: Esc leaves, the space pauses, 1 2 4 8 set the speed.
    if (Module._kz_watching()) {
      var watchKey = named === 'Escape' ? 27 : e.key === ' ' ? 32 : /^[1248]$/.test(e.key) ? e.key.charCodeAt(0) : 0;
      if (watchKey || named === 'F11') {
        e.preventDefault();
        if (e.repeat) return;
        if (named === 'F11') toggleFullscreen();
        else game(function () { Module._kz_watch_key(watchKey); });
        return;
      }
    }
    if (named === 'F11') {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    if (named === 'Escape') {
      e.preventDefault();
      if (e.repeat) return;
      // In the full screen it leaves it, and that pauses (see above).
      if (document.fullscreenElement) leaveFullscreen(false);
      else game(function () { Module._kz_escape(); });
      return;
    }
    var f = /^F([5-9]|10)$/.exec(named);
    if (f) {
      e.preventDefault();
      game(function () { Module._kz_function_key(Number(f[1])); });
      return;
    }
    // Every press and every auto-repeat is one press of the letter (or, with
    // the modern controls, a held P or B keeps its own rhythm).
    var letter = letterOf(e);
    if (letter) {
      e.preventDefault();
      game(function () { Module._kz_key_down(letter.charCodeAt(0), e.repeat ? 1 : 0); });
    }
  });
  window.addEventListener('keyup', function (e) {
    var letter = letterOf(e);
    if (!running || !letter) return;
    game(function () { Module._kz_key_up(letter.charCodeAt(0)); });
  });

  // Game controllers through the browser's Gamepad API, polled every frame
  // (its standard mapping): A, B, X, Y, Start, the left and right trigger,
  // in the order the module numbers them. A trigger goes down past half way
  // and up below a quarter.
  var PAD_BUTTONS = [0, 1, 2, 3, 9, 6, 7];
  function pad(index, control, down) {
    game(function () { Module._kz_pad(index, control, down ? 1 : 0, clock()); });
  }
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
          pad(p.index, c, down);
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
  touch = !!(window.matchMedia && matchMedia('(pointer: coarse)').matches);
  document.body.classList.toggle('touch', touch);
  fit();
  Array.prototype.forEach.call(document.querySelectorAll('#touch button'), function (button) {
    var control = Number(button.dataset.pad), down = false;
    function set(on, e) {
      e.preventDefault();
      if (on === down || !running) return;
      down = on;
      button.classList.toggle('held', on);
      wakeAudio();
      pad(TOUCH_PAD, control, on);
    }
    button.addEventListener('pointerdown', function (e) {
      button.setPointerCapture(e.pointerId);
      set(true, e);
    });
    button.addEventListener('pointerup', function (e) { set(false, e); });
    button.addEventListener('pointercancel', function (e) { set(false, e); });
    button.addEventListener('lostpointercapture', function (e) { set(false, e); });
    button.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  });

  // Frames come with the display's refresh while the picture changes and a
  // timer is due within one. A turn that showed nothing sleeps on a timer to
  // the game's next wake-up instead: an animation frame asked for costs the
  // browser a whole frame of work even when nothing is drawn (the menu's
  // timers, due every refresh, changed its picture twice a second). A longer
  // wait sleeps to the refresh before it. Input wakes the page sooner.
  // Until the whole data tree is in, the game's clock stands at its start,
  // on the menu's first frame (its first timer tick opens files still on
  // the way).
  var sleeping = 0, stood = 0, stoodSince = 0;
  function clock() { return virtual ? virtualNow : performance.now() - stood; }
  function frame() { step(clock()); }
  function step(now) {
    var polling = pollPads(now);
    var wait = Module._kz_frame(now);
    var shown = picture.present();
    if (!whole && wait >= 0) return;
    if (wait < 0) {
      running = false;
      note('Konec', 'Hra skončila. Obnov stránku a hraj znovu.');
      stage.classList.add('ended');
      if (document.fullscreenElement) document.exitFullscreen();
      return;
    }
    if (virtual) return;
    if (polling || (shown && wait <= 20)) {
      requestAnimationFrame(frame);
    } else if (!shown) {
      sleeping = setTimeout(function () {
        sleeping = 0;
        frame();
      }, Math.max(0, wait));
    } else {
      sleeping = setTimeout(function () {
        sleeping = 0;
        requestAnimationFrame(frame);
      }, wait - 16);
    }
  }
  function deactivate() {
    if (running) game(function () { Module._kz_deactivate(); });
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

  // The drives the game keeps in /persist/Jizdy (the last and the best of
  // each shift, another line's named "linkaN-..."): listed when the Jízdy box
  // is opened, line 20's first, each downloaded as the file the game wrote.
  var drives = document.getElementById('drives');
  function driveList() {
    var names = [];
    try {
      names = Module.FS.readdir('/persist/Jizdy');
    } catch (e) {}  // nothing kept yet
    var kept = names.map(function (name) {
      var m = /^(?:linka([1-9][0-9]{0,2})-)?smena([1-9])-(posledni|rekord)\.jizda$/.exec(name);
      return m && [m[0], m[2], m[3], m[1] ? Number(m[1]) : 20];
    })
      .filter(Boolean)
      .sort(function (a, b) {
        return (a[3] !== b[3] ? (a[3] === 20 ? -1 : b[3] === 20 ? 1 : a[3] - b[3]) : 0) || a[1] - b[1] ||
          (a[2] === 'rekord' ? -1 : 1);
      });
    var list = drives.querySelector('.list');
    if (!kept.length) return list.replaceChildren(para('Zatím tu není žádná uložená jízda. Odjeď směnu.'));
    var ul = document.createElement('ul');
    kept.forEach(function (m) {
      var li = document.createElement('li');
      var a = document.createElement('a');
      a.href = '#';
      a.download = m[0];
      a.textContent = (m[3] === 20 ? 'Směna ' : 'Linka ' + m[3] + ', směna ') + m[1] + ': ' +
        (m[2] === 'rekord' ? 'rekord' : 'poslední jízda');
      a.addEventListener('click', function (e) {
        e.preventDefault();
        var bytes;
        try {
          bytes = Module.FS.readFile('/persist/Jizdy/' + m[0]);
        } catch (err) {
          return note('Jízdu se nepodařilo stáhnout.', 'Soubor ' + m[0] + ' už ve hře není.');
        }
        var link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
        link.download = m[0];
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
      });
      li.appendChild(a);
      ul.appendChild(li);
    });
    list.replaceChildren(ul);
  }
  drives.addEventListener('toggle', function () {
    if (drives.open && Module.FS) driveList();
    fit();  // the help grew or shrank: the picture takes what is left
  });
  // A drive file the player opens (the picker, or dropped on the page) plays
  // over the game, as the report's Záznam does. Past the largest drive the
  // game reads, the rest is not read in: the game says the file is too big.
  function openDrive(file) {
    if (!running || !file) return;
    file.slice(0, 16 * 1024 * 1024 + 1).arrayBuffer().then(function (buffer) {
      // Under its own name, which the game's message names.
      var at = '/tmp/otevrena/' + (file.name.replace(/[\/\0]/g, '_') || 'jizda');
      game(function () {
        Module.FS.mkdirTree('/tmp/otevrena');
        Module.FS.writeFile(at, new Uint8Array(buffer));
        Module.ccall('kz_watch', null, ['string', 'number'], [at, clock()]);
        Module.FS.unlink(at);
      });
    }, function () {
      note('Soubor se nepodařilo přečíst.', 'Prohlížeč soubor ' + file.name + ' nevydal.');
    });
  }
  var picker = drives.querySelector('input[type=file]');
  picker.addEventListener('change', function () {
    openDrive(picker.files[0]);
    picker.value = '';
  });
  document.addEventListener('dragover', function (e) {
    if (e.dataTransfer && Array.prototype.indexOf.call(e.dataTransfer.types, 'Files') >= 0) e.preventDefault();
  });
  document.addEventListener('drop', function (e) {
    if (!e.dataTransfer || !e.dataTransfer.files.length) return;
    e.preventDefault();
    openDrive(e.dataTransfer.files[0]);
  });

  // After main(), which enters the data tree. Then the page looks for a new
  // build itself: the browser's own look, made while the page loads, may
  // come to nothing after a visit without the network.
  var loaded = false, worker = null;
  Module.postRun = function () {
    loaded = true;
    if (worker) worker.then(function (r) {
      if (r && navigator.serviceWorker.controller) return r.update();
    }).catch(function () {});
    if (testMode) {
      window.kzTest = {
        run: function (script, seed) {
          var out = Module.ccall('kz_run_script', 'string', ['string', 'number'], [script, seed >>> 0]);
          picture.present();
          return out;
        },
      };
      // The runner's scripts go anywhere in the game: all of it first.
      loadRest(function () { window.kzReady = true; });
      return;
    }
    stoodSince = clock();
    Module._kz_start(stoodSince, virtual ? Number(params.get('virtual')) >>> 0 : 0);
    // The virtual clock: turns of at most 200 ms (the loop merges the ticks
    // of a longer stall), each as an animation frame would run it.
    if (virtual) window.kzAdvance = function (ms) {
      for (var until = virtualNow + ms; running && virtualNow < until;) step(virtualNow = Math.min(until, virtualNow + 200));
    };
    running = true;
    window.kzQuery = function (what) { return Module.ccall('kz_query', 'string', ['string'], [what]); };
    window.kzReady = true;
    step(stoodSince);
    loadRest();
  };
  // The rest of the data tree, while the menu is up; then what the player
  // did meanwhile.
  var restTries = 0;
  function loadRest(then) {
    var rest = FILES.filter(function (f) { return f.later; })[0];
    paint('', [label, bar]);
    progress();
    fetchFile(rest, restTries++ > 0)
      .then(function () {
        unpackRest(rest, got[rest.name]);
        delete got[rest.name];
      })
      .then(
        function () {
          showNotes();
          allIn();
          if (then) then();
        },
        function (e) {
          fail('Zbytek hry se nepodařilo nahrát.', e.message || String(e), function () { loadRest(then); });
        });
  }
  function unpackRest(file, buffer) {
    var bytes = new Uint8Array(buffer), view = new DataView(buffer);
    var magic = 'KZREST1\n', length = bytes.length >= 12 ? view.getUint32(8, true) : -1;
    for (var i = 0; i < magic.length; ++i)
      if (bytes[i] !== magic.charCodeAt(i)) throw new FileError(file, 'není to, co má být: server poslal něco jiného.');
    var index = JSON.parse(new TextDecoder().decode(bytes.subarray(12, 12 + length))), at = 12 + length;
    index.forEach(function (entry) {
      var path = '/game/' + entry[0];
      Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      Module.FS.writeFile(path, bytes.subarray(at, at + entry[1]));
      at += entry[1];
    });
  }
  // The runtime stopping for good (its program would not start, or it broke).
  Module.onAbort = function (what) {
    running = false;
    fail('Hra se zastavila.', 'Chyba: ' + what + '\nObnov stránku; když se to stane znovu, stáhni hru znovu.',
         function () { location.reload(); });
  };

  // The files: the program, its data (gzip-compressed whatever the server
  // does: the page inflates them itself) and the script that starts them.
  // build.json, written by the build, gives each file's size, so that the bar
  // is right from the start and a file cut short is known as such.
  var MB = 1024 * 1024;
  function megabytes(n) { return (n / MB).toFixed(1).replace('.', ','); }
  var FILES = [
    {name: 'kurzovka.wasm.gz', what: 'program hry', magic: [0, 0x61, 0x73, 0x6d]},
    {name: 'kurzovka.data.gz', what: 'data hry'},
    {name: 'kurzovka.js', what: 'spouštěč hry', text: true},
    {name: 'kurzovka.rest.gz', what: 'zbytek dat hry', later: true},
  ];
  var sizes = {}, arrived = {}, got = {};
  var bar = document.createElement('progress'), label = para('Nahrávám…');
  function progress() {
    var done = 0, total = 0;
    FILES.forEach(function (f) {
      done += arrived[f.name] || 0;
      total += sizes[f.name] || 0;
    });
    label.textContent = total ? 'Nahrávám… ' + megabytes(done) + ' z ' + megabytes(total) + ' MB' : 'Nahrávám…';
    if (total) {
      bar.max = total;
      bar.value = done;
    }
  }
  // A failure of one file, said in words: what it is, what went wrong.
  function FileError(file, text) {
    this.file = file;
    this.message = 'Soubor ' + file.name + ' (' + file.what + ') ' + text;
  }
  var PAGE = 'je něco jiného: server místo něj poslal stránku.';
  function fetchFile(file, again) {
    var name = file.name;
    arrived[name] = 0;
    // Once more past the browser's cache, which may hold what failed.
    return fetch(name, {cache: again ? 'reload' : 'no-cache'})
      .catch(function () {
        throw new FileError(file, 'se nepodařilo stáhnout: spojení se serverem selhalo. Běží server a je připojení v pořádku?');
      })
      .then(function (response) {
        if (response.status === 404) throw new FileError(file, 'na serveru chybí (HTTP 404).');
        if (!response.ok) throw new FileError(file, 'server nevydal (HTTP ' + response.status + ').');
        if (/^text\/html/.test(response.headers.get('Content-Type') || '')) throw new FileError(file, PAGE);
        if (!sizes[name]) sizes[name] = Number(response.headers.get('Content-Length')) || 0;
        var reader = response.body.getReader(), parts = [];
        function read() {
          return reader.read().then(function (r) {
            if (r.done) return;
            parts.push(r.value);
            arrived[name] += r.value.length;
            progress();
            return read();
          });
        }
        return read().then(
          function () { return new Blob(parts); },
          function () {
            throw new FileError(file, 'přišel jen zčásti (' + megabytes(arrived[name]) + ' MB): spojení se přerušilo.');
          });
      })
      .then(function (blob) {
        var expected = build && build.files[name];
        return blob.slice(0, 64).arrayBuffer().then(function (head) {
          head = new Uint8Array(head);
          if (/^\s*</.test(String.fromCharCode.apply(null, head))) throw new FileError(file, PAGE);
          var gzip = head[0] === 0x1f && head[1] === 0x8b;
          // A server may have inflated it already, as a Content-Encoding.
          if (expected && blob.size !== (gzip ? expected.size : expected.inflated)) {
            if (blob.size < (gzip ? expected.size : expected.inflated))
              throw new FileError(file, 'přišel neúplný (' + megabytes(blob.size) + ' z ' +
                                  megabytes(gzip ? expected.size : expected.inflated) + ' MB).');
            throw new FileError(file, 'je jiný, než jaký k této stránce patří (jiná velikost).');
          }
          if (file.text) return blob.text();
          if (!gzip) return blob.arrayBuffer();
          return new Response(blob.stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer().catch(function () {
            throw new FileError(file, 'je poškozený: nejde rozbalit.');
          });
        });
      })
      .then(function (content) {
        var bytes = file.magic && new Uint8Array(content, 0, Math.min(4, content.byteLength));
        if (file.magic && !file.magic.every(function (b, i) { return bytes[i] === b; }))
          throw new FileError(file, 'není to, co má být: server poslal něco jiného.');
        got[name] = content;
      });
  }
  var build = null;
  function fetchBuild() {
    if (build) return Promise.resolve();
    return fetch('build.json', {cache: 'no-cache'})
      .then(function (r) { return r.ok ? r.json() : null; })
      .then(function (b) {
        build = b;
        if (b) FILES.forEach(function (f) { if (b.files[f.name]) sizes[f.name] = b.files[f.name].size; });
      }, function () {});
  }
  var attempts = 0;
  function load() {
    var again = attempts++ > 0;
    paint('', [label, bar]);
    progress();
    return fetchBuild()
      .then(function () {
        var now = FILES.filter(function (f) { return !f.later && !(f.name in got); });
        return Promise.allSettled(now.map(function (f) { return fetchFile(f, again); }));
      })
      .then(function (results) {
        var errors = results.filter(function (r) { return r.status === 'rejected'; }).map(function (r) { return r.reason; });
        if (errors.length) {
          fail('Hru se nepodařilo nahrát.', errors.map(function (e) { return e.message || String(e); }).join('\n'), load);
          return;
        }
        start();
      });
  }
  function start() {
    paint('', [para('Spouštím…')]);
    Module.wasmBinary = got['kurzovka.wasm.gz'];
    var data = got['kurzovka.data.gz'];
    Module.getPreloadedPackage = function () { return data; };
    var script = document.createElement('script');
    script.textContent = got['kurzovka.js'];
    delete got['kurzovka.wasm.gz'];
    delete got['kurzovka.data.gz'];
    document.body.appendChild(script);
    if (!Module.FS && !failed)
      fail('Hru se nepodařilo spustit.', 'Soubor kurzovka.js (spouštěč hry) je poškozený.',
           function () { location.reload(); });
  }

  if (location.protocol === 'file:') {
    fail('Hra se nedá otevřít přímo ze souboru.',
         'Prohlížeč stránce otevřené ze souboru nedovolí nahrát data hry. Spusť ve složce hry\n' +
         'scripts/serve-web.py\na otevři adresu, kterou vypíše (obvykle http://127.0.0.1:8020/).');
    return;
  }
  if (!window.DecompressionStream || !window.fetch || !window.WebAssembly) {
    fail('Tento prohlížeč hru nespustí.', 'Chybí mu WebAssembly nebo rozbalování dat. Otevři hru v novější verzi prohlížeče.');
    return;
  }
  // The offline copy: the service worker keeps this build's files.
  if ('serviceWorker' in navigator) {
    var controlled = !!navigator.serviceWorker.controller;
    worker = navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('Kurzovka: no offline copy', e);
    });
    // A new build took over while this page was still loading the old one's
    // files: start again with the new ones throughout.
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (controlled && !loaded) location.reload();
    });
  }
  load();
})();
