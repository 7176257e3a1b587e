// The browser build beside the desktop game, over the same seconds with the
// same input: CPU of all of chromium's processes (software drawing), of its
// renderer and of its GPU process, against the desktop game under Xvfb,
// while driving at top speed (Play, OK, the throttle held at the top, as
// bench/measure_game.sh drives it); the frames the page showed a second;
// memory (PSS) of both; the time to the first frame of the menu and the
// bytes fetched before it. By default once with the picture drawn through
// WebGL, once on the 2D canvas; KZ_BENCH_MODES names other ways (below).
// Usage (after scripts/web.sh, which also builds the desktop game):
//   [KZ_BENCH_MODES="2d headed ..."] node bench/measure_web.mjs [SITE_DIR] [BUILD_DIR] [SECONDS] [ROUNDS]
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const here = path.dirname(new URL(import.meta.url).pathname);
const { chromium } = createRequire(path.join(here, '../tests/web/'))('playwright-core');
const site = path.resolve(process.argv[2] || path.join(here, '../build-web/site'));
const build = path.resolve(process.argv[3] || path.join(here, '../build'));
// A shift at top speed lasts about twenty seconds before the speed check
// ends it, so each window is at most eight seconds long.
const secs = Math.min(Number(process.argv[4] || 8), 8), rounds = Number(process.argv[5] || 3);
const hz = 100;  // clock ticks a second of /proc/PID/stat on Linux
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor((v.length - 1) / 2)];
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kz-web-bench-'));
const children = [];
process.on('exit', () => {
  for (const c of children) c.kill();
  fs.rmSync(work, { recursive: true, force: true });
});

function procTicks(pid) {
  const f = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(f[11]) + Number(f[12]);
}
function pssKb(pid) {
  const m = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+)/m);
  return m ? Number(m[1]) : 0;
}
// chromium's processes: those whose command line names the profile, each of
// its kind (browser, renderer, gpu-process, utility...).
function browserProcs(profile) {
  const out = [];
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!cmd.includes(profile)) continue;
      out.push({ pid, kind: (cmd.match(/--type=([a-z-]+)/) || [, 'browser'])[1] });
    } catch { /* gone meanwhile */ }
  }
  return out;
}
// With each, its X server: the desktop game's, and a headed chromium's.
function sample(profile, nativePid, headed) {
  const s = { all: 0, renderer: 0, gpu: 0, native: procTicks(nativePid), nativeX: procTicks(xvfb.pid),
              browserX: headed ? procTicks(headedX.pid) : 0 };
  for (const p of browserProcs(profile)) {
    try {
      const t = procTicks(p.pid);
      s.all += t;
      if (p.kind === 'renderer') s.renderer += t;
      if (p.kind === 'gpu-process') s.gpu += t;
    } catch { /* gone meanwhile */ }
  }
  return s;
}

// The desktop game on an X server of its own, driven by xdotool.
const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '800x600x24', '-nolisten', 'tcp'],
                   { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
children.push(xvfb);
const display = ':' + (await new Promise((r) => xvfb.stdio[3].once('data', (d) => r(d.toString().trim()))));
const xdo = (...args) => execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: display } });
let native = null, starts = 0;
async function startNative() {
  if (native && native.exitCode === null) {
    const gone = new Promise((r) => native.once('exit', r));
    native.kill();
    await gone;
  }
  const data = path.join(work, `data-${++starts}`);
  fs.cpSync(path.join(build, 'data'), data, { recursive: true });
  native = spawn(path.join(build, 'kurzovka'), [], {
    cwd: data, stdio: 'ignore',
    env: { ...process.env, DISPLAY: display, SDL_AUDIODRIVER: 'dummy', HOME: work, XDG_DATA_HOME: work, XDG_CONFIG_HOME: work },
  });
  children.push(native);
  await sleep(1500);
}

// The site, and any other build a way names after an "@" (say 2d@../other/site,
// to compare two builds side by side), each in a folder of the one server.
const sites = [site];
const siteOf = (mode) => {
  const at = mode.indexOf('@');
  if (at < 0) return 0;
  const dir = path.resolve(mode.slice(at + 1));
  if (!sites.includes(dir)) sites.push(dir);
  return sites.indexOf(dir);
};
const modes = (process.env.KZ_BENCH_MODES || 'webgl 2d').split(' ').filter(Boolean);
modes.forEach(siteOf);
fs.mkdirSync(path.join(work, 'sites'));
for (const f of fs.readdirSync(site)) fs.symlinkSync(path.join(site, f), path.join(work, 'sites', f));
// The floor: the least a page showing as many pixels as the game changes
// while driving costs, with nothing else on it. The same canvas, scaled
// alike, each animation frame puts two thirds of its picture anew.
fs.writeFileSync(path.join(work, 'sites', 'floor.html'), `<!doctype html>
<body style="margin:0;background:#000;display:flex;justify-content:center">
<canvas id="screen" width="800" height="600" style="width:1000px;height:750px;image-rendering:pixelated"></canvas>
<script>
const ctx = document.getElementById('screen').getContext('2d', { alpha: false });
const image = new ImageData(800, 600), words = new Uint32Array(image.data.buffer);
let n = 0;
function frame() {
  ++n;
  for (let i = 0; i < words.length; i += 97) words[i] = 0xff000000 | (n * 2654435761 + i);
  ctx.putImageData(image, 0, 0, 0, 160, 800, 424);
  window.kzPresented = n;
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
window.kzReady = true;
window.kzFirstFrame = 1;
</script>`);
sites.forEach((dir, i) => i && fs.symlinkSync(dir, path.join(work, 'sites', String(i))));
const server = spawn('python3', [path.join(here, '../scripts/serve-web.py'), path.join(work, 'sites'), '--port', '0'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
children.push(server);
const url = (await new Promise((r) => server.stdout.once('data', (d) => r(d.toString())))).match(/http:\S+/)[0];

// Play, OK, then the throttle pressed up to the top, in both; then kept there.
// The floor (no game in the page: the bus drives in the desktop game only).
async function startDrive(page, floor) {
  const query = (w) => (floor ? '' : page.evaluate((q) => window.kzQuery(q), w));
  const click = async (name) => {
    if (floor) return;
    const [l, t, w, h] = (await query(`${name}.box`)).split(' ').map(Number);
    const r = await page.evaluate(() => {
      const b = document.getElementById('screen').getBoundingClientRect();
      return { x: b.left, y: b.top, w: b.width, h: b.height };
    });
    await page.mouse.click(r.x + (l + w / 2) * r.w / 800, r.y + (t + h / 2) * r.h / 600);
  };
  xdo('mousemove', '62', '419', 'click', '1');
  await click('Label2');
  await sleep(300);
  xdo('mousemove', '316', '519', 'click', '1');
  await click('Button1');
  await sleep(300);
  xdo('key', '--delay', '2', '--repeat', '210', 'p');
  for (let i = 0; i < 210 && !floor; ++i) await page.keyboard.press('p');
  let holding = true;
  const hold = (async () => {
    while (holding) {
      xdo('key', '--delay', '1', '--repeat', '2', 'p');
      if (!floor) await page.keyboard.press('p');
      if (!floor) await page.keyboard.press('p');
      await sleep(400);
    }
  })();
  return async () => {
    holding = false;
    await hold;
    return query('speedKmh');
  };
}

// The ways measured, each a "+" of these: the context (webgl, 2d);
// unscaled (the canvas at 800 x 600 CSS pixels, not scaled to the window);
// headed (a chromium with a window on an X server of its own, rather than
// headless); menu (both programs left in the main menu, not driving); floor
// (in place of the game, a page that only puts as many pixels on a canvas
// each animation frame as the game changes while driving); and @DIR at the
// end for another build's site. Each round measures every way once, each
// beside a desktop game started for it.
const QUERY = { webgl: 'canvas=webgl', '2d': 'canvas=2d' };
let headedDisplay = null, headedX = null;
async function browserFor(mode, profile) {
  const headed = mode.replace(/@.*/, '').split('+').includes('headed');
  if (headed && !headedDisplay) {
    headedX = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    children.push(headedX);
    headedDisplay = ':' + (await new Promise((r) => headedX.stdio[3].once('data', (d) => r(d.toString().trim()))));
  }
  return chromium.launchPersistentContext(profile, {
    executablePath: process.env.KZ_CHROMIUM ||
      (process.env.PATH || '').split(':').map((d) => path.join(d, 'chromium')).find((f) => fs.existsSync(f)),
    headless: !headed,
    env: headed ? { ...process.env, DISPLAY: headedDisplay } : process.env,
    chromiumSandbox: process.getuid?.() !== 0,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', ...(headed ? ['--window-size=1000,900'] : [])],
    viewport: { width: 1000, height: 800 },
    serviceWorkers: 'block',  // every visit a cold load
  });
}
const results = Object.fromEntries(modes.map((m) => [m, { all: [], renderer: [], gpu: [], native: [], nativeX: [],
                                                            browserX: [], fps: [], load: [] }]));
for (let round = 1; round <= rounds; ++round) {
  for (const mode of modes) {
    const r = results[mode], tokens = mode.replace(/@.*/, '').split('+');
    const profile = fs.mkdtempSync(path.join(work, 'profile-'));
    const context = await browserFor(mode, profile);
    const page = context.pages()[0];
    await startNative();
    const floor = tokens.includes('floor');
    if (floor) await page.goto(`${url}floor.html`);
    else await page.goto(`${url}${siteOf(mode) || ''}${siteOf(mode) ? '/' : ''}?${tokens.map((t) => QUERY[t]).filter(Boolean).join('&')}`);
    await page.waitForFunction(() => window.kzReady, null, { timeout: 60000 });
    if (tokens.includes('unscaled'))
      await page.addStyleTag({ content: '#screen { width: 800px !important; height: 600px !important; }' });
    const load = await page.evaluate(() => ({
      ms: window.kzFirstFrame,
      bytes: performance.getEntriesByType('resource').filter((e) => e.responseEnd <= window.kzFirstFrame)
        .reduce((n, e) => n + e.encodedBodySize, 0),
    }));
    r.load.push(load);
    await sleep(1000);
    const done = tokens.includes('menu') ? async () => 0 : await startDrive(page, floor);
    await sleep(1000);
    const f0 = await page.evaluate(() => window.kzPresented || 0);
    const headed = tokens.includes('headed');
    const s0 = sample(profile, native.pid, headed);
    await sleep(secs * 1000);
    const s1 = sample(profile, native.pid, headed);
    const f1 = await page.evaluate(() => window.kzPresented || 0);
    if (round === 1) {
      r.pss = browserProcs(profile).reduce((n, p) => { try { return n + pssKb(p.pid); } catch { return n; } }, 0);
      r.nativePss = pssKb(native.pid);
    }
    const speed = await done();
    const pct = (k) => (100 * (s1[k] - s0[k])) / hz / secs;
    for (const k of ['all', 'renderer', 'gpu', 'native', 'nativeX', 'browserX']) r[k].push(pct(k));
    r.fps.push((f1 - f0) / secs);
    console.log(`${mode}, round ${round} (${tokens.includes('menu') ? 'in the menu' : speed + ' km/h'}, ${((f1 - f0) / secs).toFixed(1)} frames/s): chromium ` +
                `${pct('all').toFixed(1)} % of a core (renderer ${pct('renderer').toFixed(1)}, GPU process ` +
                `${pct('gpu').toFixed(1)}${headed ? `; its X server ${pct('browserX').toFixed(1)}` : ''}), the desktop game ` +
                `${pct('native').toFixed(1)} % (its X server ${pct('nativeX').toFixed(1)}); menu after ` +
                `${load.ms.toFixed(0)} ms, ${(load.bytes / 1048576).toFixed(1)} MB fetched before it`);
    await context.close();
  }
}
// Each ratio is the median of the rounds' own ratios (each round's figures
// come from the same seconds); "with the X servers" counts on both sides
// the X server the program draws to (a headless chromium has none).
const ratio = (r, k, by = (i) => r.native[i]) => median(r[k].map((v, i) => v / by(i)));
for (const [mode, r] of Object.entries(results)) {
  const withX = r.all.map((v, i) => v + r.browserX[i]);
  const nativeWithX = (i) => r.native[i] + r.nativeX[i];
  console.log(`${mode}: medians over ${rounds} rounds of ${secs} s ${mode.includes('menu') ? 'in the menu' : 'driving'} ` +
              `(${median(r.fps).toFixed(1)} frames/s): chromium ${median(r.all).toFixed(1)} % ` +
              `(${ratio(r, 'all').toFixed(1)}x the desktop game), renderer ${median(r.renderer).toFixed(1)} % ` +
              `(${ratio(r, 'renderer').toFixed(1)}x), GPU process ${median(r.gpu).toFixed(1)} % ` +
              `(${ratio(r, 'gpu').toFixed(1)}x), the desktop game ${median(r.native).toFixed(1)} %; with the X servers ` +
              `${median(withX).toFixed(1)} % against ${median(r.native.map((v, i) => nativeWithX(i))).toFixed(1)} % ` +
              `(${median(withX.map((v, i) => v / nativeWithX(i))).toFixed(1)}x); memory ${(r.pss / 1024).toFixed(0)} MB ` +
              `PSS against ${(r.nativePss / 1024).toFixed(0)} MB; the menu after ${median(r.load.map((l) => l.ms)).toFixed(0)} ms, ` +
              `${(median(r.load.map((l) => l.bytes)) / 1048576).toFixed(1)} MB before it`);
}
process.exit(0);
