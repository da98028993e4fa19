// Validates the runner's generated models; exits non-zero when any file has an error.
// Usage (from this folder): npm ci && node validate.mjs [files...]
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import validator from 'gltf-validator';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../../..');
const assets = join(root, 'minigames/forest_runner/assets');
const files = process.argv.length > 2
  ? process.argv.slice(2)
  : ['fox', 'forest'].flatMap((folder) =>
      readdirSync(join(assets, folder)).filter((f) => f.endsWith('.glb')).map((f) => join(assets, folder, f)));

let failed = 0;
for (const file of files) {
  const report = await validator.validateBytes(new Uint8Array(readFileSync(file)), { maxIssues: 50 });
  const { numErrors, numWarnings, numInfos, messages } = report.issues;
  console.log(`${file.replace(root + '/', '')}: ${numErrors} errors, ${numWarnings} warnings, ${numInfos} infos`);
  for (const m of messages) if (m.severity <= 1) console.log(`  [${m.severity === 0 ? 'error' : 'warning'}] ${m.code} ${m.pointer ?? ''}: ${m.message}`);
  if (numErrors > 0) failed += 1;
}
process.exit(failed ? 1 : 0);
