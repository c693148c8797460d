// Puts the web edition together in one folder that works opened from disk
// (file://) as well as from a web server: a page opened from disk may not
// fetch() the files beside it, so the WebAssembly comes written in the page,
// in base64, and the help page as a script that holds it as a string. The
// page's style and scripts, the WebAssembly among them, are written into
// index.html itself: one file to read before the first frame instead of
// ten. The help, read only when it is asked for, stays beside it in help.js,
// with the form that composes a teacher's link and the QR code library it
// draws that link's code with (npm's qrcode-generator, as it comes).
// Beside them, for a page served over HTTPS: its service worker, its web app
// manifest and the manifest's icons, those a launcher asks for made from the
// drawing (rsvg-convert, Debian's librsvg2-bin).
// The board's letters come written in the page as the outlines of the
// board's font, read from its file (npm's opentype.js) when the page is put
// together: see glue/letter_cover.cpp.
//
//   node assemble.js PAGE_DIR HELP_FILE WASM_FILE ICONS_DIR BOARD_FONT OUT_DIR
'use strict';
const crypto = require('crypto');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const opentype = require('opentype.js');

const [pageDir, helpFile, wasmFile, iconsDir, boardFont, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node assemble.js PAGE_DIR HELP_FILE WASM_FILE ICONS_DIR BOARD_FONT OUT_DIR');
  process.exit(2);
}

// Writes only what changed, so that a build that changed nothing touches nothing.
function Put(name, content) {
  const target = path.join(outDir, name);
  fs.mkdirSync(path.dirname(target), { recursive: true });
  if (fs.existsSync(target) && fs.readFileSync(target).equals(Buffer.from(content))) return;
  fs.writeFileSync(target, content);
}

// The characters the board writes: the vertices' names and the measures.
// Any other would be drawn with the canvas's font.
const kBoardCharacters = 'ABC0123456789°';

// Their outlines in the steps glue/letter_cover.cpp reads, in whole font
// units, all of them one run of 16-bit numbers in base64 (a string is read
// quicker than as many numbers), each letter's place in it; and the font's
// own words on its copyright and licence, which go with them.
function BoardGlyphs(fontFile) {
  const font = opentype.loadSync(fontFile);
  const units = (...values) => values.map(Math.round);
  const steps = { M: (c) => [0, ...units(c.x, c.y)], L: (c) => [1, ...units(c.x, c.y)],
                  Q: (c) => [2, ...units(c.x1, c.y1, c.x, c.y)], Z: () => [] };
  const all = [];
  const outlines = {};
  for (const character of kBoardCharacters) {
    const commands = font.charToGlyph(character).path.commands;
    const unknown = commands.find((c) => !(c.type in steps));
    if (unknown) throw new Error(`${fontFile}: '${character}' has a step of kind ${unknown.type}`);
    const outline = commands.flatMap((c) => steps[c.type](c));
    outlines[character] = [all.length, outline.length];
    all.push(...outline);
  }
  const packed = Buffer.alloc(all.length * 2);
  all.forEach((value, i) => packed.writeInt16LE(value, i * 2));
  const glyphs = { unitsPerEm: font.unitsPerEm, ascent: font.ascender, steps: packed.toString('base64'), outlines };
  const notice = [font.names.fullName, font.names.copyright, font.names.license]
    .map((name) => name?.en).filter(Boolean).join('\n// ');
  return `// The outlines of ${notice}\nconst kBoardGlyphs = ${JSON.stringify(glyphs)};\n`;
}

const generated = {
  // A string in a script of its own: reading a string is quicker for the
  // script engine than finding the same text in the page's elements.
  'vertiso-rules.wasm.js': `const kRulesWasm = '${fs.readFileSync(wasmFile).toString('base64')}';\n`,
  'board_glyphs.js': BoardGlyphs(boardFont),
};
// The page's own scripts and style without their comments, which only the
// browser would read: whole lines of // in the scripts, /* */ in the style.
function Uncommented(name, text) {
  if (name.endsWith('.css')) return text.replace(/\/\*[\s\S]*?\*\/\s*/g, '');
  if (name.endsWith('.js')) return text.replace(/^[ \t]*\/\/.*\n/gm, '');
  return text;
}
const Source = (name) => generated[name] ?? Uncommented(name, fs.readFileSync(path.join(pageDir, name), 'utf8'));
// Nothing in them may end the element early.
const Inline = (tag, name) => `<${tag}>\n${Source(name).replace(/<\/(script|style)/gi, '<\\/$1')}</${tag}>`;

// The page's icon written in it, so that the browser asks for no other.
function IconAsData(name) {
  let icon = fs.readFileSync(path.join(iconsDir, path.basename(name)));
  if (!name.endsWith('.svg')) return `data:image/png;base64,${icon.toString('base64')}`;
  icon = icon.toString('utf8').replace(/<\?xml[^>]*\?>\s*|<!--[\s\S]*?-->\s*/g, '').replace(/\s+/g, ' ');
  return `data:image/svg+xml;base64,${Buffer.from(icon).toString('base64')}`;
}

// An icon of the manifest: the drawing's own PNG where there is one; else
// made from the drawing, NAME-SIZE.png at that size, NAME-SIZE-maskable.png
// on a square of the board's navy that a launcher may cut to any shape, the
// drawing within the circle every such shape keeps (40 % of the width
// around the middle; the letters reach 0.56 of the drawing's width from it).
const kDrawing = 'fr.vertiso.vertiso.svg';
const kMaskableShare = 0.7;
function Icon(name) {
  const own = path.join(iconsDir, name);
  if (fs.existsSync(own)) return fs.readFileSync(own);
  const made = name.match(/-(\d+)(-maskable)?\.png$/);
  if (!made) throw new Error(`${name}: no such icon, nor one to make from the drawing`);
  const size = Number(made[1]);
  const drawn = made[2] ? Math.round(size * kMaskableShare) : size;
  const margin = (size - drawn) / 2;
  const page = made[2] ? ['--page-width', `${size}`, '--page-height', `${size}`, '--left', `${margin}`,
                          '--top', `${margin}`, '--background-color', '#14215a'] : [];
  return execFileSync('rsvg-convert', ['--width', `${drawn}`, '--height', `${drawn}`, ...page,
                                       path.join(iconsDir, kDrawing)], { maxBuffer: 1 << 24 });
}

// --- the page's Content-Security-Policy: its own inline scripts and styles only -----

// What the browser hashes: an element's text as parsed, line ends made \n.
function Hash(text) {
  const parsed = text.replace(/\r\n?/g, '\n');
  return `'sha256-${crypto.createHash('sha256').update(parsed, 'utf8').digest('base64')}'`;
}
const ElementTexts = (html, tag) => [...html.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, 'g'))]
  .map((m) => m[1]);

// The help is shown in a frame made from its text (srcdoc), which is under
// the page's policy: its own style, and the one the page's scripts give it,
// need their hashes too. A style a script makes is found by its text, set
// right after it is created: one that is not would be refused.
function StylesMadeByScripts(scripts) {
  const made = [];
  for (const script of scripts) {
    const created = script.match(/createElement\('style'\)/g) || [];
    const texts = [...script.matchAll(/(\w+) = \w+\.createElement\('style'\);\s*\1\.textContent = '([^'\\]*)';/g)];
    if (texts.length !== created.length) {
      throw new Error('A script makes a style element whose text is not a plain string set right after it: '
                      + 'its hash cannot be put in the page\'s policy.');
    }
    made.push(...texts.map((m) => m[2]));
  }
  return made;
}

function WithPolicy(html, help, helpStyles) {
  const scripts = ElementTexts(html, 'script');
  const styles = [...ElementTexts(html, 'style'), ...ElementTexts(help, 'style'), ...StylesMadeByScripts(scripts),
                  ...helpStyles];
  const hashes = { '{script hashes}': scripts.map(Hash).join(' '), '{style hashes}': styles.map(Hash).join(' ') };
  let filled = 0;
  const done = html.replace(/\{(script|style) hashes\}/g, (token) => {
    filled++;
    return hashes[token];
  });
  if (filled !== 2) throw new Error('The page\'s policy must hold {script hashes} and {style hashes} once each.');
  return done;
}

// --- the folder ---------------------------------------------------------------------

fs.mkdirSync(outDir, { recursive: true });
const help = fs.readFileSync(helpFile, 'utf8');
// The link form's style, which teachers_link.js gives the help page.
const linkFormStyle = Source('teachers_link.css');
Put('index.html', WithPolicy(Source('index.html')
  .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => Inline('style', name))
  .replace(/<script src="([^"]+)"><\/script>/g, (_, name) => Inline('script', name))
  .replace(/<link rel="icon" href="([^"]+)"/g, (_, name) => `<link rel="icon" href="${IconAsData(name)}"`),
                             help, [linkFormStyle]));
// One help file for both editions, read as UTF-8. The library keeps its
// comments: its licence is among them.
Put('help.js', `var VertisoHelp = ${JSON.stringify(help)};\n`
               + `var VertisoLinkFormStyle = ${JSON.stringify(linkFormStyle)};\n`
               + fs.readFileSync(require.resolve('qrcode-generator'), 'utf8') + '\n'
               + Source('teachers_link.js'));
Put('service_worker.js', Source('service_worker.js'));
const manifest = Source('vertiso.webmanifest');
Put('vertiso.webmanifest', manifest);
for (const { src } of JSON.parse(manifest).icons) Put(src, Icon(path.basename(src)));
