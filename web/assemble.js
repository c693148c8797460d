// Puts the web edition together in one folder that works opened from disk
// (file://) as well as from a web server: a page opened from disk may not
// fetch() the files beside it, so the WebAssembly comes written in the page,
// in base64, and the help page as a script that holds it as a string. The
// page's style and scripts, the WebAssembly among them, are written into
// index.html itself: one file to read before the first frame instead of
// ten. The help, read only when it is asked for, stays beside it in help.js.
//
//   node assemble.js PAGE_DIR HELP_FILE WASM_FILE OUT_DIR
'use strict';
const fs = require('fs');
const path = require('path');

const [pageDir, helpFile, wasmFile, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node assemble.js PAGE_DIR HELP_FILE WASM_FILE OUT_DIR');
  process.exit(2);
}

// Writes only what changed, so that a build that changed nothing touches nothing.
function Put(name, content) {
  const target = path.join(outDir, name);
  if (fs.existsSync(target) && fs.readFileSync(target).equals(Buffer.from(content))) return;
  fs.writeFileSync(target, content);
}

const generated = {
  // A string in a script of its own: reading a string is quicker for the
  // script engine than finding the same text in the page's elements.
  'vertiso-rules.wasm.js': `const kRulesWasm = '${fs.readFileSync(wasmFile).toString('base64')}';\n`,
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

fs.mkdirSync(outDir, { recursive: true });
Put('index.html', Source('index.html')
  .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => Inline('style', name))
  .replace(/<script src="([^"]+)"><\/script>/g, (_, name) => Inline('script', name)));
// One help file for both editions, read as UTF-8.
Put('help.js', `var VertisoHelp = ${JSON.stringify(fs.readFileSync(helpFile, 'utf8'))};\n`);
