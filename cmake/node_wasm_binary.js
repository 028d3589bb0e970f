// Hands a program run under Node its WebAssembly binary, read from beside its
// JavaScript file, so that it is never fetched.
if (typeof process == 'object' && typeof require == 'function' && !Module['wasmBinary'])
  Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
