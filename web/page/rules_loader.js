'use strict';
// The exercise's rules, compiled to WebAssembly, are written in the page
// itself, in base64 (a page opened from disk may not fetch the file beside
// it), as text the script engine never has to read. Their compiling starts
// here, in the background, while the browser goes on reading and laying out
// the page; vertiso.js starts the rules once they are compiled.

function DecodeBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const bytes = atob(text);
  const out = new Uint8Array(bytes.length);
  for (let i = 0; i < bytes.length; i++) out[i] = bytes.charCodeAt(i);
  return out;
}

const rulesCompiled = WebAssembly.compile(DecodeBase64(document.getElementById('VertisoRulesWasm').text.trim()));
let rulesModule = null;  // the compiled rules, as soon as they are
rulesCompiled.then((module) => { rulesModule = module; });
