// Generates ecma_forms.txt (run once with node; the tests read the file, not node):
//   node gen_ecma_forms.js > ecma_forms.txt
const buf = new DataView(new ArrayBuffer(8));
function bits(x) { buf.setFloat64(0, x); return buf.getBigUint64(0).toString(16).padStart(16, '0'); }
let seed = 12345;
function rnd() { seed = (seed * 1103515245 + 12345) % 2147483648; return seed / 2147483648; }
const values = new Set();
const add = v => values.add(Object.is(v, -0) ? '-0' : String(v) === 'NaN' ? 'NaN' : v);
[0, -0, 1, -1, 0.5, 0.125, 0.375, 2.5, -2.5, 1.5, 0.25, 1.005, 2.55, 1.45, 0.045, 8.345, 1.0005,
 0.1, 0.2, 0.3, 0.1 + 0.2, 1 / 3, 2 / 3, -1 / 3, Math.PI, Math.E, 12345, 9999999999, 1e10,
 12345678912, 0.000001, 1.5e-7, 1000, 1e25, 999.9999999, 1e21, -1e21, 1.5e21, 999999999999999900000,
 999999999999999999999, 1e21 * (1 - 2 ** -52), 5e-324, -5e-324, 2.2250738585072014e-308, 1e-310,
 1.7976931348623157e308, 2 ** 53, 2 ** 53 + 2, 4503599627370496.5, 0.000001234, 9.5, 99.5, 0.95,
 0.0095, 123.456, 1e-7, 9.999999e-7, 1e-6, 1e100, 1e-100, 0.3333333333333333, 5e-7, 4.35,
 1.25, 1.375, 1.0625, 17.125, 6.02214076e23, 1.602176634e-19, 299792458, 0.5e-6, 15.5, 1e20,
 123456789012345680000, 7.0000000000000001e-7].forEach(add);
for (let k = 1; k < 40; k++) { add(k / 8); add(-k / 16); add(k / 1024 + 3); add(k * 0.05); }
for (let e = -30; e <= 25; e++) {
  for (let j = 0; j < 4; j++) {
    const m = 1 + rnd() * 9;
    add((rnd() < 0.3 ? -1 : 1) * m * 10 ** e);
  }
  add(10 ** e); add(5 * 10 ** e); add(9.995 * 10 ** e);
}
const fixed = [0, 1, 2, 3, 5, 9, 13, 20];
const expo = [0, 1, 2, 6, 9, 13, 16, 20];
const prec = [1, 2, 3, 6, 10, 15, 17, 21];
const lines = [];
for (const v0 of values) {
  const v = v0 === '-0' ? -0 : Number(v0);
  const b = bits(v);
  lines.push(`${b} S 0 ${String(v)}`);
  for (const d of fixed) lines.push(`${b} F ${d} ${v.toFixed(d)}`);
  for (const d of expo) lines.push(`${b} E ${d} ${v.toExponential(d)}`);
  for (const p of prec) lines.push(`${b} P ${p} ${v.toPrecision(p)}`);
}
process.stdout.write('# Generated with node ' + process.version + ': bits(hex) method count expected\n' +
  '# S = String(x), F = toFixed, E = toExponential, P = toPrecision\n' + lines.join('\n') + '\n');
