// Debian's firefox-esr for the page's tests, driven by puppeteer-core over
// WebDriver BiDi. browser.py starts one bridge per browser and talks to it in
// JSON lines: each request {id, op, ...} on stdin gets one answer {id, value} or
// {id, error} on stdout. Scripts run as the test driver's own, so the page's
// content security policy does not apply to them, as with the other drivers.
//
//     node firefox_bridge.mjs   (puppeteer-core from this folder's node_modules)

import readline from 'node:readline';
import puppeteer from 'puppeteer-core';

const FIREFOX = '/usr/bin/firefox-esr';

let browser = null;
let page = null;
// What loading a page waits for: 'load', or the parsed document ('domcontentloaded').
let loaded = 'load';
// Errors the page reported since they were last asked for, as the other
// drivers' browser logs give them.
let severe = [];

function watch(target) {
  target.on('console', (message) => {
    if (message.type() === 'error') severe.push({level: 'SEVERE', message: message.text()});
  });
  target.on('pageerror', (error) => severe.push({level: 'SEVERE', message: String(error && error.message || error)}));
}

// A script in the form every driver takes: a function body that reads its
// arguments from `arguments`; an asynchronous one answers through its last.
function expression(source, args, asynchronous) {
  const body = `function () {\n${source}\n}`;
  const argumentList = JSON.stringify(args);
  return asynchronous
    ? `new Promise((resolve) => { (${body}).apply(null, [...${argumentList}, resolve]); })`
    : `(${body}).apply(null, ${argumentList})`;
}

const operations = {
  async launch({languages, width, height, profile, prefs, pageLoad}) {
    loaded = pageLoad === 'eager' ? 'domcontentloaded' : 'load';
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: FIREFOX,
      headless: true,
      protocol: 'webDriverBiDi',
      userDataDir: profile,
      defaultViewport: {width, height},
      extraPrefsFirefox: {'intl.accept_languages': languages, ...prefs},
    });
    // A tab of our own: the one the browser starts with never has the focus, so
    // that no focus event and no key's default action would happen in it.
    const first = await browser.pages();
    page = await browser.newPage();
    for (const other of first) await other.close();
    await page.setViewport({width, height});
    watch(page);
    return null;
  },
  async get({url}) {
    await page.goto(url, {waitUntil: loaded});
    return null;
  },
  async script({source, args, asynchronous}) {
    const value = await page.evaluate(expression(source, args, asynchronous));
    return value === undefined ? null : value;
  },
  async click({selector, index}) {
    const elements = await page.$$(selector);
    if (elements.length <= index) throw new Error(`no element ${index} for ${selector}`);
    await elements[index].click();
    return null;
  },
  async tap({selector, index}) {
    const elements = await page.$$(selector);
    if (elements.length <= index) throw new Error(`no element ${index} for ${selector}`);
    await elements[index].tap();
    return null;
  },
  // A new tab in place of the page's, for the focus back from the browser's
  // own controls: the page's tab never gets it again.
  async newTab() {
    const old = page;
    const viewport = old.viewport();
    page = await browser.newPage();
    await old.close();
    if (viewport) await page.setViewport(viewport);
    watch(page);
    return null;
  },
  async count({selector}) {
    return (await page.$$(selector)).length;
  },
  // [[kind, key]...], kind 'down', 'up' or 'press'; a key is a key name or one character.
  // A character typed with no key held down is typed as text, so that any letter gets through.
  async keys({steps}) {
    const held = new Set();
    for (const [kind, key] of steps) {
      if (kind === 'down') {
        held.add(key);
        await page.keyboard.down(key);
      } else if (kind === 'up') {
        held.delete(key);
        await page.keyboard.up(key);
      } else if (key.length === 1 && held.size === 0) {
        await page.keyboard.type(key);
      } else {
        await page.keyboard.press(key);
      }
    }
    return null;
  },
  async viewport({width, height, deviceScaleFactor, isMobile}) {
    await page.setViewport({width, height, deviceScaleFactor, isMobile, hasTouch: isMobile});
    return null;
  },
  async preload({source}) {
    await page.evaluateOnNewDocument(source);
    return null;
  },
  async logs() {
    const entries = severe;
    severe = [];
    return entries;
  },
  // The page printed to PDF on A4 with its backgrounds, as base64; no time limit,
  // so that a long print is measured rather than cut short.
  async pdf() {
    const data = await page.pdf({format: 'A4', printBackground: true, timeout: 0});
    return Buffer.from(data).toString('base64');
  },
  async screenshot() {
    return await page.screenshot({encoding: 'base64'});
  },
  async quit() {
    if (browser) await browser.close();
    browser = null;
    return null;
  },
};

const lines = readline.createInterface({input: process.stdin});
lines.on('line', async (line) => {
  const request = JSON.parse(line);
  let answer;
  try {
    answer = {id: request.id, value: await operations[request.op](request)};
  } catch (error) {
    answer = {id: request.id, error: String(error && error.stack || error)};
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
  if (request.op === 'quit') lines.close();
});
lines.on('close', async () => {
  if (browser) await browser.close().catch(() => {});
});
