// The browser build in a real browser (Debian's chromium, headless, through
// the DevTools protocol): the menu appears, Play and OK start shift 1, P
// drives; a script on the page's virtual clock leaves the canvas as the
// native runner's shot of the same script; the save survives a reload.
//   node web_test.mjs SITE_DIR NATIVE_BUILD_DIR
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

async function serve() {
  const server = spawn('python3', [path.join(here, '../../scripts/serve-web.py'), site, '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => resolve(d.toString()));
    server.once('exit', () => reject(new Error('the server did not start')));
  });
  return { server, url: line.match(/http:\S+/)[0] };
}

const { server, url } = await serve();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kz-web-profile-'));
const root = process.getuid?.() === 0;
const context = await chromium.launchPersistentContext(profile, {
  executablePath: findChromium(),
  headless: true,
  chromiumSandbox: !root,  // the sandbox will not start as root
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
  viewport: { width: 1000, height: 800 },
});
// A game controller the test can press, in place of the browser's own list.
await context.addInitScript(() => {
  navigator.getGamepads = () => (window.kzFakePad ? [window.kzFakePad] : []);
});
try {
  const page = context.pages()[0] || await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  const open = async (query) => {
    await page.goto(url + query);
    await page.waitForFunction(() => window.kzReady, null, { timeout: 60000 });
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
  await page.waitForTimeout(300);
  check(await query('MainMenu.shown') === '1', 'the main menu appears');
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
  const sound = await page.evaluate(() => {
    const s = Module.kzSound;
    return { engine: s.loop.source !== null && s.buffers[s.loop.id] !== undefined, mix: s.engineBus.gain.value };
  });
  check(sound.engine && sound.mix > 0, 'the engine loop plays on its own Web Audio layer while driving');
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
  await open('?test');
  for (const [name, script] of [['campaign screen', campaign], ['drive', drive]]) {
    const seed = 20;
    const native = nativeShot(script, seed);
    const out = await page.evaluate(([s, n]) => window.kzTest.run(s, n), [script, seed]);
    check(out === native.out, `${name}: the script prints the same in the page (${out.trim().replace(/\n/g, ', ')})`);
    const rgba = Buffer.from(await page.evaluate(() => {
      const d = document.getElementById('screen').getContext('2d').getImageData(0, 0, 800, 600).data;
      let s = '';
      for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
      return btoa(s);
    }), 'base64');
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
          `${name}: the canvas matches the native shot (${differing} pixels differ by more than 8, worst ${worst})`);
  }

  // The save: written by the game's closing handler, still there after a reload.
  const saved = await page.evaluate(() => window.kzTest.run('set editSave.caption 3\nclose\n', 1));
  check(saved === '', 'the test mode closes the game');
  await page.waitForFunction(() => Module.kzStored > 0 && Module.kzStoreIdle(), null, { timeout: 10000 });
  await open('');
  check(await query('editSave.caption') === '3', 'the save survives a reload');
  const kept = await page.evaluate(() => Module.kzSound.engineBus.gain.value);
  check(Math.abs(kept - quieter) < 1e-6 && quieter < sound.mix,
        `the settings survive a reload (engine mixed at ${sound.mix.toFixed(3)}, after F5 ${kept.toFixed(3)})`);
  check(problems.length === 0, `no errors on the page${problems.length ? ': ' + problems.join('; ') : ''}`);
} finally {
  await context.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
