// CPU of the browser build in Debian's chromium (headless, software drawing):
// all of the browser's processes, in the main menu and while driving at top
// speed as bench/measure_game.sh drives the desktop game (Play, OK, the
// throttle held at the top). Usage (after scripts/web.sh):
//   node bench/measure_web.mjs [SITE_DIR] [SECONDS] [ROUNDS]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const here = path.dirname(new URL(import.meta.url).pathname);
const { chromium } = createRequire(path.join(here, '../tests/web/'))('playwright-core');
const site = process.argv[2] || path.join(here, '../build-web/site');
const secs = Number(process.argv[3] || 8), rounds = Number(process.argv[4] || 3);
const hz = 100;  // clock ticks a second of /proc/PID/stat on Linux

const server = spawn('python3', [path.join(here, '../scripts/serve-web.py'), site, '--port', '0'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
const url = (await new Promise((r) => server.stdout.once('data', (d) => r(d.toString())))).match(/http:\S+/)[0];
process.on('exit', () => server.kill());
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kz-web-bench-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.KZ_CHROMIUM ||
    (process.env.PATH || '').split(':').map((d) => path.join(d, 'chromium')).find((f) => fs.existsSync(f)),
  headless: true,
  chromiumSandbox: process.getuid?.() !== 0,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
  viewport: { width: 1000, height: 800 },
});
// The browser's processes are those whose command line names our profile.
function ticks(byKind) {
  let sum = 0;
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(profile)) continue;
      const f = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      const t = Number(f[11]) + Number(f[12]);
      sum += t;
      if (byKind) {
        const kind = (fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').match(/--type=([a-z-]+)/) || [, 'browser'])[1];
        byKind[kind] = (byKind[kind] || 0) + t;
      }
    } catch { /* gone meanwhile */ }
  }
  return sum;
}
// Percent of a core over `ms`, with the share of each kind of process.
async function cpuOver(ms) {
  const k0 = {}, k1 = {};
  const t0 = ticks(k0);
  await new Promise((r) => setTimeout(r, ms));
  const all = (100 * (ticks(k1) - t0)) / hz / (ms / 1000);
  const parts = Object.keys(k1).map((k) => `${k} ${((100 * (k1[k] - (k0[k] || 0))) / hz / (ms / 1000)).toFixed(1)}`);
  return `${all.toFixed(1)} % of a core (${parts.join(', ')})`;
}
const page = context.pages()[0];
const query = (w) => page.evaluate((q) => window.kzQuery(q), w);
const click = async (name) => {
  const [l, t, w, h] = (await query(`${name}.box`)).split(' ').map(Number);
  const r = await page.evaluate(() => {
    const b = document.getElementById('screen').getBoundingClientRect();
    return { x: b.left, y: b.top, w: b.width, h: b.height };
  });
  await page.mouse.click(r.x + (l + w / 2) * r.w / 800, r.y + (t + h / 2) * r.h / 600);
};
try {
  await page.goto(url);
  await page.waitForFunction(() => window.kzReady, null, { timeout: 60000 });
  await page.waitForTimeout(1000);
  console.log(`CPU in the main menu: ${await cpuOver(secs * 1000)}`);
  for (let round = 1; round <= rounds; ++round) {
    if (await query('MainMenu.shown') === '1') {
      if (await query('panPoznamka.shown') === '1') await click('Button2');
      await click('Label2');
      await page.waitForTimeout(300);
      await click('Button1');
      await page.waitForTimeout(300);
    }
    for (let i = 0; i < 210; ++i) await page.keyboard.press('p');
    let holding = true;
    const hold = (async () => {
      while (holding) {
        await page.keyboard.press('p');
        await page.keyboard.press('p');
        await page.waitForTimeout(400);
      }
    })();
    await page.waitForTimeout(1000);
    const speed = await query('speedKmh');
    const cpu = await cpuOver(Math.min(secs, 8) * 1000);
    holding = false;
    await hold;
    console.log(`CPU driving at top speed (${speed} km/h), round ${round}: ${cpu}`);
    await page.waitForTimeout(15000);  // the speed check ends the shift
  }
} finally {
  await context.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
