// The browser build in a real browser (Debian's chromium, headless, through
// the DevTools protocol): the menu appears, Play and OK start shift 1, P
// drives (on a Russian layout too); a script on the page's virtual clock
// leaves the canvas (WebGL and 2D) as the native runner's shot of the same
// script; the save survives a reload, and a reload with the server gone plays
// from the offline copy, which a new build replaces. Then what goes wrong:
// files missing, cut short, of the wrong kind or cut off by the network, the
// page opened as a file, the game's own files missing, storage missing or
// blocked; shift 1 driven to its end on the page's virtual clock, with all
// it keeps stored; and the touch layouts of a phone and a tablet.
//   node web_test.mjs SITE_DIR NATIVE_BUILD_DIR (after the native build's
//   kurzovka-sim and kz_shift_script)
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

const here = path.dirname(new URL(import.meta.url).pathname);
const [site, nativeBuild] = process.argv.slice(2);
if (!site || !nativeBuild) throw new Error('usage: node web_test.mjs SITE_DIR NATIVE_BUILD_DIR');
let passed = 0, failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  ok ? ++passed : ++failed;
}

function findChromium() {
  if (process.env.KZ_CHROMIUM) return process.env.KZ_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':'))
    for (const name of ['chromium', 'chromium-browser'])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium on PATH (or set KZ_CHROMIUM)');
}

// The native runner's shot of a script, as RGB bytes (our PNG writer: one
// IDAT, every row unfiltered).
function nativeShot(script, seed) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'kz-web-native-'));
  const shot = path.join(tmp, 'shot.png');
  fs.writeFileSync(path.join(tmp, 'script'), `${script}\nshot ${shot}\n`);
  const out = execFileSync(path.resolve(nativeBuild, 'kurzovka-sim'), ['--seed', String(seed), path.join(tmp, 'script')],
                           { cwd: path.resolve(nativeBuild, 'data') }).toString();
  const png = fs.readFileSync(shot);
  fs.rmSync(tmp, { recursive: true });
  let at = 8, idat = null;
  while (at < png.length) {
    const len = png.readUInt32BE(at), type = png.toString('ascii', at + 4, at + 8);
    if (type === 'IDAT') idat = png.subarray(at + 8, at + 8 + len);
    at += 12 + len;
  }
  const raw = zlib.inflateSync(idat), rgb = Buffer.alloc(800 * 600 * 3);
  for (let y = 0; y < 600; ++y) raw.copy(rgb, y * 2400, y * 2401 + 1, (y + 1) * 2401);
  return { out, rgb };
}

async function serve(dir = site, port = 0) {
  const server = spawn('python3', [path.join(here, '../../scripts/serve-web.py'), dir, '--port', String(port)],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => resolve(d.toString()));
    server.once('exit', () => reject(new Error('the server did not start')));
  });
  return { server, url: line.match(/http:\S+/)[0] };
}
const stop = (server) => new Promise((resolve) => {
  server.once('exit', resolve);
  server.kill();
});

// A copy of the site to spoil: the big files linked, not copied.
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'kz-web-sites-'));
function siteCopy(name) {
  const dir = path.join(scratch, name);
  fs.cpSync(site, dir, { recursive: true });
  return dir;
}

let { server, url } = await serve();
const root = process.getuid?.() === 0;
const browser = await chromium.launch({
  executablePath: findChromium(),
  headless: true,
  chromiumSandbox: !root,  // the sandbox will not start as root
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
const context = await browser.newContext({ viewport: { width: 1000, height: 800 } });
// A game controller the test can press, in place of the browser's own list.
await context.addInitScript(() => {
  navigator.getGamepads = () => (window.kzFakePad ? [window.kzFakePad] : []);
});
// What a page must never show: an error, a storage that failed, a modal box.
function watch(page, problems) {
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error' || /could not be stored|syncfs operations in flight/.test(m.text())) problems.push(m.text());
  });
  page.on('dialog', (d) => {
    problems.push(`a ${d.type()} box: ${d.message()}`);
    d.dismiss();
  });
}
const ready = (page) => page.waitForFunction(() => window.kzReady || window.kzFailed, null, { timeout: 60000 });
const boxText = (page) => page.evaluate(() => (document.getElementById('box').hidden ? '' : document.getElementById('box').innerText));
// The picture as the page shows it, RGBA.
const pixels = async (page) => Buffer.from(await page.evaluate(() => {
  const d = window.kzPicture.read();
  let s = '';
  for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
  return btoa(s);
}), 'base64');
try {
  const page = await context.newPage();
  const problems = [];
  watch(page, problems);
  const open = async (query) => {
    await page.goto(url + query);
    await ready(page);
  };
  const query = (what) => page.evaluate((w) => window.kzQuery(w), what);
  // A real click on the page, at the centre of the control as the canvas shows it.
  const clickControl = async (name) => {
    const [l, t, w, h] = (await query(`${name}.box`)).split(' ').map(Number);
    const r = await page.evaluate(() => {
      const b = document.getElementById('screen').getBoundingClientRect();
      return { x: b.left, y: b.top, w: b.width, h: b.height };
    });
    await page.mouse.click(r.x + (l + w / 2) * r.w / 800, r.y + (t + h / 2) * r.h / 600);
  };

  // The real game on the real clock.
  await open('');
  await page.waitForFunction(() => window.kzWhole, null, { timeout: 30000 });
  await page.waitForTimeout(1000);
  const menuSays = await boxText(page);
  check(await query('MainMenu.shown') === '1' && menuSays === '', `the main menu appears, with nothing to say${menuSays ? ': ' + menuSays : ''}`);
  // Nothing plays in the menu: the sound rests (a running context costs the
  // browser its audio threads); the drive's engine wakes it below.
  const rests = await page.waitForFunction(() => Module.kzSound.context && Module.kzSound.context.state === 'suspended',
                                           null, { timeout: 5000 }).then(() => true, () => false);
  check(rests, 'with nothing to play in the menu the sound rests');
  const screen = () => page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { w: r.width, h: r.height, full: document.fullscreenElement !== null };
  });
  const windowed = await screen();
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  await page.waitForTimeout(300);
  const full = await screen();
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });
  const aspect = (s) => Math.abs(s.w * 3 - s.h * 4) <= 4;
  check(full.full && full.w > windowed.w && aspect(full) && aspect(windowed) && !(await screen()).full,
        `F11 switches the page's full screen and back, the frame 4:3 in both (${windowed.w}x${windowed.h}, ${full.w}x${full.h})`);
  await clickControl('Label2');
  await page.waitForFunction(() => window.kzQuery('Button1.enabled') === '1', null, { timeout: 5000 });
  await clickControl('Button1');
  await page.waitForFunction(() => window.kzQuery('btnPlyn.shown') === '1', null, { timeout: 5000 });
  check(await query('missionNumber') === '1', 'Play and OK start shift 1');
  for (let i = 0; i < 12; ++i) await page.keyboard.press('p');
  await page.waitForTimeout(1000);
  const speed = Number(await query('speedKmh'));
  check(speed > 0, `P drives the bus (${speed} km/h)`);
  // A Russian layout: the P key writes "з", and still drives; B ("и") brakes.
  const russian = async (code, key, times) => {
    for (let i = 0; i < times; ++i) {
      await page.evaluate(([c, k]) => {
        for (const type of ['keydown', 'keyup']) window.dispatchEvent(new KeyboardEvent(type, { code: c, key: k, bubbles: true }));
      }, [code, key]);
    }
  };
  const throttleBefore = Number(await query('throttle'));
  await russian('KeyP', 'з', 3);
  const throttleAfter = Number(await query('throttle'));
  await russian('KeyB', 'и', 1);
  const braked = Number(await query('throttle'));
  check(throttleAfter > throttleBefore && braked < throttleAfter,
        `on a Russian layout the P and B keys drive and brake (throttle ${throttleBefore}, ${throttleAfter}, ${braked})`);
  const sound = await page.evaluate(() => {
    const s = Module.kzSound;
    return { engine: s.loop.source !== null && s.buffers[s.loop.id] !== undefined, mix: s.engineBus.gain.value,
             state: s.context.state };
  });
  check(sound.engine && sound.mix > 0 && sound.state === 'running',
        `the engine loop plays on its own Web Audio layer while driving (the sound ${sound.state})`);
  // F5 turns the engine down a step; the settings keep it (checked after the reload below).
  await page.keyboard.press('F5');
  const quieter = await page.evaluate(() => Module.kzSound.engineBus.gain.value);

  // Escape pauses: the panel is up, the drive and the sound stand; Pokračovat goes on.
  await page.keyboard.press('Escape');
  await page.waitForTimeout(200);
  const before = await query('distance');
  await page.waitForTimeout(700);
  const paused = { panel: await query('panPauza.shown'), moved: (await query('distance')) !== before,
                   audio: await page.evaluate(() => Module.kzSound.context.state) };
  await clickControl('btnPokracovat');
  await page.waitForTimeout(700);
  check(paused.panel === '1' && !paused.moved && paused.audio === 'suspended' &&
        await query('panPauza.shown') === '0' && (await query('distance')) !== before,
        `Escape pauses the drive and its sound, Pokračovat goes on (${JSON.stringify(paused)})`);

  // In the full screen Escape leaves it, and that pauses too.
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });
  // The page hears of it with the next rendering step.
  const pausedByLeaving = await page.waitForFunction(() => window.kzQuery('panPauza.shown') === '1', null,
                                                     { timeout: 3000 }).then(() => true, () => false);
  check(pausedByLeaving, 'Escape in the full screen leaves it and pauses the drive');
  await clickControl('btnPokracovat');
  await page.waitForTimeout(300);

  // The right trigger of a controller held for two seconds drives like a held P.
  const slow = Number(await query('speedKmh'));
  await page.evaluate(() => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, value: 0 }));
    buttons[7] = { pressed: true, value: 1 };
    window.kzFakePad = { index: 0, mapping: 'standard', connected: true, buttons };
    window.dispatchEvent(new Event('gamepadconnected'));
  });
  await page.waitForTimeout(2000);
  const fast = Number(await query('speedKmh'));
  await page.evaluate(() => { window.kzFakePad = null; });
  check(fast > slow + 10, `a controller's right trigger drives (${slow} to ${fast} km/h)`);

  // The touch screen's buttons: Plyn held drives the same way.
  await page.evaluate(() => document.body.classList.add('touch'));
  await page.waitForTimeout(2500);  // coasting down first
  const coasting = Number(await query('speedKmh'));
  const plyn = await page.locator('#touch button[data-pad="6"]').boundingBox();
  await page.mouse.move(plyn.x + plyn.width / 2, plyn.y + plyn.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(2000);
  await page.mouse.up();
  const pressed = Number(await query('speedKmh'));
  check(pressed > coasting + 10, `the touch screen's Plyn held drives (${coasting} to ${pressed} km/h)`);

  // The same scripts natively and in the page's test mode, on a virtual clock:
  // the campaign screen (a JPEG picture and the captions) and a drive.
  const drive = fs.readFileSync(path.join(here, 'drive.kzs'), 'utf8');
  const campaign = 'wait 500\nclick Label2\nwait 500\nget Button1.enabled\n';
  const shots = [['campaign screen', campaign, ''], ['drive through WebGL', drive, '&canvas=webgl'],
                 ['drive on the 2D canvas', drive, '&canvas=2d']];
  for (const [name, script, how] of shots) {
    await open('?test' + how);
    const seed = 20;
    const native = nativeShot(script, seed);
    const out = await page.evaluate(([s, n]) => window.kzTest.run(s, n), [script, seed]);
    check(out === native.out, `${name}: the script prints the same in the page (${out.trim().replace(/\n/g, ', ')})`);
    const kind = await page.evaluate(() => window.kzPicture.kind);
    const rgba = await pixels(page);
    let differing = 0, worst = 0;
    for (let i = 0, j = 0; i < 800 * 600; ++i, j += 4) {
      let d = 0;
      for (let c = 0; c < 3; ++c) d = Math.max(d, Math.abs(rgba[j + c] - native.rgb[i * 3 + c]));
      worst = Math.max(worst, d);
      if (d > 8) ++differing;
    }
    // Text comes from the same FreeType and pictures from the same libjpeg,
    // built from the same sources: hardly a pixel may differ.
    check(differing <= 800 * 600 / 1000,
          `${name}: the canvas (${kind}) matches the native shot (${differing} pixels differ by more than 8, worst ${worst})`);
  }

  // A kept drive (the runner's recording, where the game keeps the best of
  // shift 1) is listed in the Jízdy box and downloads as the very same bytes.
  const recorded = await page.evaluate(() => {
    Module.FS.mkdirTree('/persist/Jizdy');
    Module.FS.writeFile('/persist/Jizdy/poznamka.txt', 'not a drive');
    window.kzTest.run('wait 1500\nclick Label2\nwait 500\nrecord /persist/Jizdy/smena1-rekord.jizda\n', 1);
    return btoa(String.fromCharCode.apply(null, Module.FS.readFile('/persist/Jizdy/smena1-rekord.jizda')));
  });

  // The save: written by the game's closing handler, still there after a reload.
  const saved = await page.evaluate(() => window.kzTest.run('set editSave.caption 3\nclose\n', 1));
  check(saved === '', 'the test mode closes the game');
  await page.waitForFunction(() => Module.kzStored > 0 && Module.kzStoreIdle(), null, { timeout: 10000 });
  await open('');
  check(await query('editSave.caption') === '3', 'the save survives a reload');
  await page.click('#drives summary');
  // The box fills its list on its toggle event, which comes after the click.
  await page.waitForSelector('#drives li', { timeout: 5000 }).catch(() => {});
  const listed = await page.locator('#drives li').allInnerTexts();
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#drives li a')]);
  const got = fs.readFileSync(await download.path());
  check(JSON.stringify(listed) === '["Směna 1: rekord"]' && download.suggestedFilename() === 'smena1-rekord.jizda' &&
        got.toString('latin1').startsWith('kurzovka-jizda 1\n') && got.equals(Buffer.from(recorded, 'base64')),
        `the Jízdy box lists the kept drive (${listed.join(', ')}) and downloads its bytes (${got.length} B)`);

  // A drive the runner recorded, opened in the page, plays to its end at 8x
  // and ends on the runner's last frame (outside the watch bar); then the
  // menu again. A damaged copy says the game's message and plays nothing.
  {
    const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'kz-web-drive-'));
    const file = path.join(tmp, 'smena1-posledni.jizda');
    const native = nativeShot(`${drive}\nrecord ${file}`, 20);
    const bytes = fs.readFileSync(file);
    fs.rmSync(tmp, { recursive: true });
    await page.setInputFiles('#drives input[type=file]', { name: 'moje.jizda', mimeType: 'text/plain', buffer: bytes });
    await page.waitForFunction(() => window.kzQuery('replay') === 'playing', null, { timeout: 5000 });
    await page.keyboard.press('8');
    await page.waitForFunction(() => window.kzQuery('replay') === 'over', null, { timeout: 20000 });
    await page.waitForTimeout(300);
    const rgba = await pixels(page);
    let differing = 0;
    for (let y = 0; y < 600; ++y)
      for (let x = 0; x < 800; ++x) {
        if (x >= 484 && x < 796 && y >= 166 && y < 234) continue;  // the watch bar
        const i = y * 800 + x;
        for (let c = 0; c < 3; ++c) if (Math.abs(rgba[i * 4 + c] - native.rgb[i * 3 + c]) > 8) { ++differing; break; }
      }
    await page.waitForFunction(() => window.kzQuery('replay') === '', null, { timeout: 10000 });
    check(differing <= 800 * 600 / 1000 && await query('MainMenu.shown') === '1',
          `an opened drive plays to the runner's last frame (${differing} pixels differ) and leaves to the menu`);
    const damaged = Buffer.from(bytes);
    damaged[damaged.length >> 1] ^= 1;
    await page.evaluate((b64) => {  // dropped on the page
      const t = new DataTransfer();
      t.items.add(new File([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], 'zkazena.jizda'));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: t, bubbles: true, cancelable: true }));
    }, damaged.toString('base64'));
    await page.waitForFunction(() => !document.getElementById('box').hidden, null, { timeout: 5000 });
    const said = await boxText(page);
    check(said.includes('Soubor „/tmp/otevrena/zkazena.jizda“ není celý záznam jízdy Kurzovky') && await query('replay') === '',
          `a damaged drive file dropped on the page is said in the box and not played (${said.replace(/\n/g, ' ')})`);
    await page.click('#box button');
  }
  const kept = await page.evaluate(() => Module.kzSound.engineBus.gain.value);
  check(Math.abs(kept - quieter) < 1e-6 && quieter < sound.mix,
        `the settings survive a reload (engine mixed at ${sound.mix.toFixed(3)}, after F5 ${kept.toFixed(3)})`);

  // The offline copy: with the server gone a reload still plays.
  await page.waitForFunction(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return !!(r && r.active && navigator.serviceWorker.controller);
  }, null, { timeout: 20000 });
  const firstCaches = await page.evaluate(() => caches.keys());
  const port = new URL(url).port;
  await stop(server);
  await page.reload();
  await ready(page);
  await page.waitForTimeout(300);
  check(await query('MainMenu.shown') === '1' && await query('editSave.caption') === '3',
        'with the server gone a reload plays from the offline copy, the save with it');

  // A new build on the same address: its worker fills a cache of its own and
  // drops the old one, and the next load is the new page.
  const next = siteCopy('next');
  fs.appendFileSync(path.join(next, 'page.js'), '\nwindow.kzNextBuild = true;\n');
  fs.writeFileSync(path.join(next, 'sw.js'),
                   fs.readFileSync(path.join(next, 'sw.js'), 'utf8').replace(/var VERSION = '[^']*'/, "var VERSION = 'next'"));
  ({ server, url } = await serve(next, port));
  // The browser looks for a new worker on a schedule of its own; the test
  // asks at once. A page still loading when the new worker takes over starts
  // again with the new files: each look waits for the page it lands on.
  const settled = async (fn) => {
    for (let attempt = 0; ; ++attempt) {
      try {
        await ready(page);
        return await page.evaluate(fn);
      } catch (e) {
        if (attempt > 3 || !/context was destroyed|navigat/i.test(e.message)) throw e;
        await page.waitForLoadState();
      }
    }
  };
  await page.reload();
  await settled(async () => (await navigator.serviceWorker.getRegistration()).update().catch(() => {}));
  let swapped = false;
  for (let i = 0; i < 40 && !swapped; ++i) {
    const keys = await settled(() => caches.keys());
    swapped = keys.length === 1 && / next$/.test(keys[0]);
    if (!swapped) await page.waitForTimeout(500);
  }
  await page.reload();
  const workers = await settled(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return ['installing', 'waiting', 'active'].map((k) => `${k} ${r[k] ? r[k].state : '-'}`).join(', ');
  });
  check(firstCaches.length === 1 && swapped && await settled(() => window.kzNextBuild === true),
        `a new build replaces the offline copy (${firstCaches} to ${await settled(() => caches.keys())}; ${workers})`);
  check(problems.length === 0, `no errors on the page${problems.length ? ': ' + problems.join('; ') : ''}`);
  await context.close();

  await streaming();
  await failures();
  await storage();
  await wholeShift();
  await touchScreens();
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(scratch, { recursive: true, force: true });
}

// A cold load: the menu shows after at most 3 MB; the rest of the data comes
// while it is up (held back here for a while), and a click on Play made
// meanwhile takes effect once it is in.
async function streaming() {
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  const problems = [];
  watch(page, problems);
  let release;
  const held = new Promise((r) => { release = r; });
  await page.route('**/kurzovka.rest.gz', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(url);
  await ready(page);
  await page.waitForFunction(() => window.kzFirstFrame, null, { timeout: 10000 });
  const first = await page.evaluate(() => ({
    bytes: performance.getEntriesByType('resource').filter((e) => e.responseEnd <= window.kzFirstFrame)
      .reduce((n, e) => n + e.encodedBodySize, 0) + performance.getEntriesByType('navigation')[0].encodedBodySize,
    menu: window.kzQuery('MainMenu.shown'),
    whole: !!window.kzWhole,
    box: document.getElementById('box').innerText,
  }));
  const [l, t, w, h] = (await page.evaluate(() => window.kzQuery('Label2.box'))).split(' ').map(Number);
  const r = await page.evaluate(() => {
    const b = document.getElementById('screen').getBoundingClientRect();
    return { x: b.left, y: b.top, w: b.width, h: b.height };
  });
  await page.mouse.click(r.x + (l + w / 2) * r.w / 800, r.y + (t + h / 2) * r.h / 600);
  await page.waitForTimeout(300);
  const waited = await page.evaluate(() => window.kzQuery('MainMenu.shown'));
  release();
  const played = await page.waitForFunction(() => window.kzWhole && window.kzQuery('Button1.enabled') === '1', null,
                                            { timeout: 20000 }).then(() => true, () => false);
  await page.waitForTimeout(1500);  // the menu's timers running meanwhile
  const said = await boxText(page);
  check(first.bytes <= 3 * 1048576 && first.menu === '1' && !first.whole && /Nahrávám/.test(first.box) &&
        waited === '1' && played && said === '' && problems.length === 0,
        `the menu shows after ${(first.bytes / 1048576).toFixed(2)} MB, the rest comes while it is up, ` +
        `and Play clicked meanwhile opens the shifts once it is in, with nothing to say${said ? ': ' + said : ''}` +
        `${problems.length ? ': ' + problems.join('; ') : ''}`);
  await context.close();
}

// Each file of the site spoiled in turn: the page names it, in Czech, with a
// button to try again, which loads the game once the file is right.
async function failures() {
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('dialog', (d) => {
    problems.push(`a ${d.type()} box`);
    d.dismiss();
  });
  const spoilings = [
    ['missing', 'kurzovka.data.gz', (f) => fs.rmSync(f), /kurzovka\.data\.gz.*chybí/],
    ['truncated', 'kurzovka.wasm.gz', (f) => fs.truncateSync(f, fs.statSync(f).size >> 1), /kurzovka\.wasm\.gz.*neúplný/],
    ['wrong', 'kurzovka.js', (f) => fs.writeFileSync(f, '<!doctype html><title>404</title>Nenalezeno'), /kurzovka\.js.*stránku/],
    ['offline', 'kurzovka.data.gz', null, /kurzovka\.data\.gz.*nepodařilo stáhnout/],
    ['rest', 'kurzovka.rest.gz', (f) => fs.truncateSync(f, 100000), /Zbytek.*kurzovka\.rest\.gz.*neúplný/],
  ];
  // One server for all the copies, each in a folder of its own.
  const cases = path.join(scratch, 'cases');
  fs.mkdirSync(cases);
  fs.writeFileSync(path.join(cases, 'kurzovka.js'), '');
  const { server: spoiltServer, url: spoiltUrl } = await serve(cases);
  try {
    for (const [name, file, spoil, said] of spoilings) {
      const dir = path.join(cases, name);
      fs.cpSync(site, dir, { recursive: true });
      if (spoil) spoil(path.join(dir, file));
      else await page.route(`**/${name}/${file}`, (r) => r.abort('internetdisconnected'));
      await page.goto(`${spoiltUrl}${name}/`);
      await page.waitForFunction(() => window.kzFailed || window.kzWhole, null, { timeout: 20000 }).catch(() => {});
      const text = await boxText(page);
      const retry = page.locator('#box button', { hasText: 'Zkusit znovu' });
      const offered = await retry.count() === 1;
      // Mended, the button loads the game.
      fs.cpSync(path.join(site, file), path.join(dir, file));
      if (!spoil) await page.unroute(`**/${name}/${file}`);
      if (offered) await retry.click();
      const recovered = offered && await page.waitForFunction(() => window.kzWhole, null, { timeout: 30000 }).then(() => true, () => false);
      check(said.test(text.replace(/\n/g, ' ')) && offered && recovered,
            `${name} ${file}: the page says so with Zkusit znovu, which then loads the game ("${text.replace(/\n/g, ' / ')}")`);
    }
  } finally {
    spoiltServer.kill();
  }
  await page.goto('file://' + path.resolve(site, 'index.html'));
  await page.waitForFunction(() => window.kzFailed, null, { timeout: 10000 }).catch(() => {});
  const asFile = await boxText(page);
  check(/scripts\/serve-web\.py/.test(asFile), `opened as a file, the page says to start serve-web.py ("${asFile.replace(/\n/g, ' / ')}")`);

  // The game's own files missing from the package (a picture it shows at the
  // start, every font): its messages in the page's box, and the game goes on.
  await page.addInitScript(() => {
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (m) => {
        module = m;
        m.onRuntimeInitialized = () => {
          m.FS.unlink('/game/Textures/Mise/001.jpg');
          for (const f of m.FS.readdir('/fonts')) if (f.endsWith('.ttf')) m.FS.unlink('/fonts/' + f);
        };
      },
    });
  });
  await page.goto(url);
  await page.waitForFunction(() => window.kzWhole, null, { timeout: 30000 });
  await page.waitForTimeout(300);
  const said = await boxText(page);
  await page.evaluate(() => {
    window.kzQuery('Label2.box');
  });
  check(/Cannot open file Textures\/Mise\/001\.jpg/.test(said) && /Chybí písmo/.test(said) && /\.ttf/.test(said) &&
        await page.evaluate(() => window.kzQuery('MainMenu.shown')) === '1' && problems.length === 0,
        `the game's missing files are said in the page's box, the menu is up (${said.replace(/\n/g, ' / ')})${problems.length ? ': ' + problems.join('; ') : ''}`);
  await context.close();
}

// Without IndexedDB, and with it refused: the game plays, says once that it
// keeps nothing, and nothing fails on the page.
async function storage() {
  const cases = [
    ['no IndexedDB', () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); }],
    ['storage refused', () => {
      IDBFactory.prototype.open = () => { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); };
    }],
  ];
  for (const [name, block] of cases) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, serviceWorkers: 'block' });
    await context.addInitScript(block);
    const page = await context.newPage();
    const problems = [];
    watch(page, problems);
    await page.goto(url);
    await ready(page);
    await page.waitForTimeout(300);
    for (const key of ['F5', 'F6', 'F9']) await page.keyboard.press(key);  // each writes the settings
    await page.waitForTimeout(200);
    const text = await boxText(page);
    const said = (text.match(/Postup se neuloží/g) || []).length;
    check(await page.evaluate(() => window.kzQuery('MainMenu.shown')) === '1' && said === 1 && problems.length === 0,
          `${name}: the game plays and says once that progress is not kept ("${text.replace(/\n/g, ' / ')}")` +
          `${problems.length ? ': ' + problems.join('; ') : ''}`);
    await context.close();
  }
}

// Shift 1 driven to its end in the page, on its virtual clock: the careful
// driver's drive, written down natively with the same seed, through the
// page's own keys and clicks, the page's loop turning between them and the
// browser's tasks running meanwhile. Everything the game keeps on the way
// (the kept drives, the best result at the shift's end, the save that opens
// shift 2) reaches the browser's storage with no storage error, and a reload
// finds it all.
async function wholeShift() {
  const seed = 7;
  const script = execFileSync(path.resolve(nativeBuild, 'tests/kz_shift_script'),
                              [path.resolve(nativeBuild, 'data'), '1', String(seed)], { maxBuffer: 1 << 26 }).toString();
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  const problems = [];
  watch(page, problems);
  await page.goto(`${url}?virtual=${seed}`);
  await page.waitForFunction(() => window.kzWhole, null, { timeout: 30000 });
  const played = await page.evaluate(async (lines) => {
    const canvas = document.getElementById('screen');
    const key = (type, letter) =>
      window.dispatchEvent(new KeyboardEvent(type, { key: letter, code: 'Key' + letter.toUpperCase(), bubbles: true }));
    // The waits between two inputs in one go; now and then the browser's own
    // tasks (the storage among them) have their turn.
    let wait = 0, turns = 0, shownAtEnd = false;
    const flush = async () => {
      if (wait) window.kzAdvance(wait);
      wait = 0;
      if (++turns % 20 === 0) await new Promise((r) => setTimeout(r, 0));
    };
    for (const line of lines.split('\n')) {
      const [command, arg] = line.split(' ');
      if (command === 'wait') {
        wait += Number(arg);
        continue;
      }
      if (!command) continue;
      await flush();
      if (command === 'key') {
        key('keydown', arg);
        key('keyup', arg);
      } else if (command === 'keydown' || command === 'keyup') {
        key(command, arg);
      } else if (command === 'click') {
        // The control's centre, as the runner clicks it, through the canvas.
        const [l, t, w, h] = window.kzQuery(`${arg}.box`).split(' ').map(Number);
        const r = canvas.getBoundingClientRect();
        if (arg === 'BitBtn13') shownAtEnd = window.kzQuery('Vyhodnoceni.shown') === '1';
        canvas.dispatchEvent(new PointerEvent('pointerup', {
          clientX: r.left + (l + Math.trunc(w / 2) + 0.5) * r.width / 800,
          clientY: r.top + (t + Math.trunc(h / 2) + 0.5) * r.height / 600, button: 0, bubbles: true }));
      } else {
        throw new Error(`the page does not play "${line}"`);
      }
    }
    await flush();
    window.kzAdvance(1000);
    return { report: shownAtEnd, menu: window.kzQuery('MainMenu.shown'), save: window.kzQuery('editSave.caption') };
  }, script);
  await page.waitForFunction(() => Module.kzStored > 0 && Module.kzStoreIdle(), null, { timeout: 10000 });
  // What the storage holds, read after a reload on the real clock.
  const kept = () => page.evaluate(() => {
    const list = (dir) => Module.FS.readdir(dir).filter((n) => n !== '.' && n !== '..').flatMap((n) =>
      Module.FS.isDir(Module.FS.stat(`${dir}/${n}`).mode) ? list(`${dir}/${n}`) : [`${dir}/${n}`]);
    return Object.fromEntries(list('/persist').sort().map((f) => [f.replace('/persist/', ''), Module.FS.readFile(f, { encoding: 'utf8' })]));
  });
  const before = await kept();
  await page.goto(url);
  await ready(page);
  await page.waitForTimeout(300);
  const after = await kept();
  const named = (pattern) => Object.keys(after).filter((f) => pattern.test(f)).map((f) => after[f]);
  const drives = named(/\/Jizdy\/smena1-(posledni|rekord)\.jizda$/), best = named(/\/Vysledky\.txt$/);
  check(played.report && played.menu === '1' && played.save === '2' &&
        await page.evaluate(() => window.kzQuery('editSave.caption')) === '2' &&
        drives.length === 2 && drives.every((d) => d.startsWith('kurzovka-jizda 1\n')) &&
        best.length === 1 && /^1 \d+ [0-5]\r?\n/.test(best[0]) &&
        JSON.stringify(after) === JSON.stringify(before) && problems.length === 0,
        `shift 1 driven to its report in the page: shift 2 open after a reload, the kept files stored ` +
        `(${Object.entries(after).map(([f, text]) => `${f} ${text.length} B`).join(', ')}; best ${JSON.stringify(best)}) ` +
        `with no storage error${problems.length ? ': ' + problems.join('; ') : ''} (${JSON.stringify(played)})`);
  await context.close();
}

// A phone upright and on its side, a tablet: every button and the whole
// picture inside the screen, the picture as large as the layout allows, and
// shift 1 driven with the touch Plyn held.
async function touchScreens() {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true,
                                             serviceWorkers: 'block' });
  const page = await context.newPage();
  const problems = [];
  watch(page, problems);
  await page.goto(url);
  await ready(page);
  const layouts = [
    // width, height, the picture's least width
    [390, 844, 390],
    [844, 390, 520],
    [1024, 768, 740],
  ];
  for (const [w, h, least] of layouts) {
    await page.setViewportSize({ width: w, height: h });
    await page.waitForTimeout(300);
    const boxes = await page.evaluate(() => Object.fromEntries(['screen', 'plyn', 'brzda', 'dvere', 'alarm', 'pauza'].map((n) => {
      const r = document.querySelector(n === 'screen' ? '#screen' : `#touch .${n}`).getBoundingClientRect();
      return [n, { x: r.left, y: r.top, w: r.width, h: r.height }];
    })));
    const inside = (b) => b.x >= 0 && b.y >= 0 && b.x + b.w <= w + 0.5 && b.y + b.h <= h + 0.5 && b.w >= 44 && b.h >= 44;
    const apart = (a, b) => a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    const names = Object.keys(boxes);
    const overlapping = names.filter((a, i) => names.slice(i + 1).some((b) => !apart(boxes[a], boxes[b])));
    const outside = names.filter((n) => !inside(boxes[n]));
    const s = boxes.screen;
    check(!outside.length && !overlapping.length && s.w >= least - 1 && Math.abs(s.w * 3 - s.h * 4) <= 4,
          `${w}x${h} with touch: the picture ${Math.round(s.w)}x${Math.round(s.h)} and every button on the screen` +
          `${outside.length ? ', outside: ' + outside : ''}${overlapping.length ? ', overlapping: ' + overlapping : ''}`);
  }
  // Upright: Play and OK by taps, then Plyn held.
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(300);
  const tapControl = async (name) => {
    const [l, t, cw, ch] = (await page.evaluate((n) => window.kzQuery(`${n}.box`), name)).split(' ').map(Number);
    const r = await page.evaluate(() => {
      const b = document.getElementById('screen').getBoundingClientRect();
      return { x: b.left, y: b.top, w: b.width, h: b.height };
    });
    await page.touchscreen.tap(r.x + (l + cw / 2) * r.w / 800, r.y + (t + ch / 2) * r.h / 600);
  };
  await tapControl('Label2');
  await page.waitForFunction(() => window.kzQuery('Button1.enabled') === '1', null, { timeout: 5000 });
  await tapControl('Button1');
  await page.waitForFunction(() => window.kzQuery('btnPlyn.shown') === '1', null, { timeout: 5000 });
  const plyn = await page.locator('#touch .plyn').boundingBox();
  const cdp = await context.newCDPSession(page);
  const at = [{ x: plyn.x + plyn.width / 2, y: plyn.y + plyn.height / 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
  await page.waitForTimeout(2000);
  const held = Number(await page.evaluate(() => window.kzQuery('speedKmh')));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  check(held > 10 && problems.length === 0, `upright, Plyn held by a finger drives (${held} km/h)` +
        `${problems.length ? ': ' + problems.join('; ') : ''}`);
  await context.close();
}

console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
