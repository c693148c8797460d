// Puts the web edition together in one folder that works opened from disk
// (file://) as well as from a web server: a page opened from disk may not
// fetch() the files beside it, so the WebAssembly and the help page come as
// classic scripts that hold them as strings.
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

fs.mkdirSync(outDir, { recursive: true });
for (const name of fs.readdirSync(pageDir)) Put(name, fs.readFileSync(path.join(pageDir, name)));
// One help file for both editions, read as UTF-8.
Put('help.js', `var VertisoHelp = ${JSON.stringify(fs.readFileSync(helpFile, 'utf8'))};\n`);
Put('vertiso-rules-wasm.js', `var VertisoRulesWasm = "${fs.readFileSync(wasmFile).toString('base64')}";\n`);
