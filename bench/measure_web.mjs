// The browser build beside the desktop game, over the same seconds with the
// same input: CPU of all of chromium's processes (headless, software
// drawing), of its renderer and of its GPU process, against the desktop game
// under Xvfb, while driving at top speed (Play, OK, the throttle held at the
// top, as bench/measure_game.sh drives it); memory (PSS) of both; the time
// to the first frame of the menu and the bytes fetched before it. Once with
// the picture drawn through WebGL, once on the 2D canvas. Usage (after
// scripts/web.sh, which also builds the desktop game):
//   node bench/measure_web.mjs [SITE_DIR] [BUILD_DIR] [SECONDS] [ROUNDS]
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
function sample(profile, nativePid) {
  const s = { all: 0, renderer: 0, gpu: 0, native: procTicks(nativePid) };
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

const server = spawn('python3', [path.join(here, '../scripts/serve-web.py'), site, '--port', '0'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
children.push(server);
const url = (await new Promise((r) => server.stdout.once('data', (d) => r(d.toString())))).match(/http:\S+/)[0];

// Play, OK, then the throttle pressed up to the top, in both; then kept there.
async function startDrive(page) {
  const query = (w) => page.evaluate((q) => window.kzQuery(q), w);
  const click = async (name) => {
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
  for (let i = 0; i < 210; ++i) await page.keyboard.press('p');
  let holding = true;
  const hold = (async () => {
    while (holding) {
      xdo('key', '--delay', '1', '--repeat', '2', 'p');
      await page.keyboard.press('p');
      await page.keyboard.press('p');
      await sleep(400);
    }
  })();
  return async () => {
    holding = false;
    await hold;
    return query('speedKmh');
  };
}

const results = {};
for (const mode of (process.env.KZ_BENCH_MODES || 'webgl 2d').split(' ')) {
  const profile = fs.mkdtempSync(path.join(work, `profile-${mode}-`));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.KZ_CHROMIUM ||
      (process.env.PATH || '').split(':').map((d) => path.join(d, 'chromium')).find((f) => fs.existsSync(f)),
    headless: true,
    chromiumSandbox: process.getuid?.() !== 0,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
    viewport: { width: 1000, height: 800 },
    serviceWorkers: 'block',  // every visit a cold load
  });
  const page = context.pages()[0];
  const r = { all: [], renderer: [], gpu: [], native: [], load: [] };
  for (let round = 1; round <= rounds; ++round) {
    await startNative();
    await page.goto(`${url}?canvas=${mode}`);
    await page.waitForFunction(() => window.kzReady, null, { timeout: 60000 });
    const load = await page.evaluate(() => ({
      ms: window.kzFirstFrame,
      bytes: performance.getEntriesByType('resource').filter((e) => e.responseEnd <= window.kzFirstFrame)
        .reduce((n, e) => n + e.encodedBodySize, 0),
    }));
    r.load.push(load);
    await sleep(1000);
    const done = await startDrive(page);
    await sleep(1000);
    const s0 = sample(profile, native.pid);
    await sleep(secs * 1000);
    const s1 = sample(profile, native.pid);
    if (round === 1) {
      r.pss = browserProcs(profile).reduce((n, p) => { try { return n + pssKb(p.pid); } catch { return n; } }, 0);
      r.nativePss = pssKb(native.pid);
    }
    const speed = await done();
    const pct = (k) => (100 * (s1[k] - s0[k])) / hz / secs;
    for (const k of ['all', 'renderer', 'gpu', 'native']) r[k].push(pct(k));
    console.log(`${mode}, round ${round} (${speed} km/h): chromium ${pct('all').toFixed(1)} % of a core ` +
                `(renderer ${pct('renderer').toFixed(1)}, GPU process ${pct('gpu').toFixed(1)}), ` +
                `the desktop game ${pct('native').toFixed(1)} %; menu after ${load.ms.toFixed(0)} ms, ` +
                `${(load.bytes / 1048576).toFixed(1)} MB fetched before it`);
  }
  await context.close();
  results[mode] = r;
}
for (const [mode, r] of Object.entries(results)) {
  const n = median(r.native);
  console.log(`${mode}: medians over ${rounds} rounds of ${secs} s driving: chromium ${median(r.all).toFixed(1)} % ` +
              `(${(median(r.all) / n).toFixed(1)}x the desktop game), renderer ${median(r.renderer).toFixed(1)} % ` +
              `(${(median(r.renderer) / n).toFixed(1)}x), GPU process ${median(r.gpu).toFixed(1)} % ` +
              `(${(median(r.gpu) / n).toFixed(1)}x), the desktop game ${n.toFixed(1)} %; memory ${(r.pss / 1024).toFixed(0)} MB ` +
              `PSS against ${(r.nativePss / 1024).toFixed(0)} MB; the menu after ${median(r.load.map((l) => l.ms)).toFixed(0)} ms, ` +
              `${(median(r.load.map((l) => l.bytes)) / 1048576).toFixed(1)} MB before it`);
}
process.exit(0);
