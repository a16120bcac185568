// The Node.js half of bench/compare: times the peers (tonal's chord detection, chord-fingering)
// on the same chords as Velmora's benchmarks, times a command, and prints the table. The peers
// are found through NODE_PATH, in the temporary folder bench/compare installs them into.
'use strict';

const fs = require('fs');
const { spawnSync } = require('child_process');

const NoteNames = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'];

function nowMs() {
  return Number(process.hrtime.bigint()) / 1e6;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// Times one pass `reps` times after a warm-up pass that lets the JIT settle.
function timeReps(reps, pass) {
  pass();
  const times = [];
  let result;
  for (let i = 0; i < reps; i++) {
    const start = nowMs();
    result = pass();
    times.push(nowMs() - start);
  }
  return { times, medianMs: median(times), bestMs: Math.min(...times), result };
}

// The chord types of chords.cfg: the lines that start with the chord marker, six intervals each.
function chordTypes(cfgPath) {
  return fs
    .readFileSync(cfgPath, 'latin1')
    .split(/\r?\n/)
    .filter((line) => line.startsWith('^'))
    .map((line) => {
      const fields = line.slice(1).split(',');
      return { name: fields[0], intervals: fields.slice(1, 7).map(Number) };
    });
}

// The distinct note names of a chord type over a root (0 = C), the root first.
function chordNotes(intervals, root) {
  const notes = [];
  for (const interval of intervals) {
    const name = NoteNames[(root + interval - 1) % 12];
    if (!notes.includes(name)) notes.push(name);
  }
  return notes;
}

// Every non-empty set of the 12 notes on every root: the notes from the root upward, so that
// the bass tonal assumes (the first note) is the root's or the next one above it.
function namingTable() {
  const table = [];
  for (let bits = 1; bits < 4096; bits++) {
    for (let root = 0; root < 12; root++) {
      const notes = [];
      for (let k = 0; k < 12; k++) {
        const n = (root + k) % 12;
        if (bits & (1 << n)) notes.push(NoteNames[n]);
      }
      table.push(notes);
    }
  }
  return table;
}

function naming(reps) {
  const { Chord } = require('tonal');
  const table = namingTable();
  const run = timeReps(reps, () => {
    let names = 0;
    for (const notes of table) names += Chord.detect(notes).length;
    return names;
  });
  return { sets: table.length, namesReturned: run.result, medianMs: run.medianMs, bestMs: run.bestMs };
}

function fingering(cfgPath, reps) {
  const { findFingerings } = require('chord-fingering');
  const chords = [];
  for (const type of chordTypes(cfgPath)) {
    for (let root = 0; root < 12; root++) chords.push(chordNotes(type.intervals, root));
  }
  const run = timeReps(reps, () => {
    let fingerings = 0;
    for (const notes of chords) fingerings += findFingerings(notes, [], notes[0], 'E-A-D-G-B-E').length;
    return fingerings;
  });
  return { chords: chords.length, fingerings: run.result, medianMs: run.medianMs, bestMs: run.bestMs };
}

// One line "C E G" per chord type of chords.cfg on every root, for velmora-cli.
function chordLines(cfgPath) {
  const lines = [];
  for (const type of chordTypes(cfgPath)) {
    for (let root = 0; root < 12; root++) lines.push(chordNotes(type.intervals, root).join(' '));
  }
  return lines.join('\n') + '\n';
}

// Runs a command `reps` times with a file on standard input; the median wall time.
function timeCommand(reps, inputPath, cwd, command, args) {
  const input = fs.readFileSync(inputPath);
  const times = [];
  for (let i = 0; i <= reps; i++) {
    const start = nowMs();
    const run = spawnSync(command, args, { cwd, input, stdio: ['pipe', 'ignore', 'pipe'], maxBuffer: 1 << 28 });
    const ms = nowMs() - start;
    if (run.error) throw run.error;
    if (run.status !== 0) {
      throw new Error(`${command} ${args.join(' ')} failed (${run.status}): ${String(run.stderr).slice(0, 500)}`);
    }
    if (i > 0) times.push(ms);  // the first run only warms the caches
  }
  return { medianMs: median(times), bestMs: Math.min(...times), runs: reps };
}

// The probes' lines ("first_paint_ms N maxrss_kb N ..."): the median of each figure and of each
// phase of the start-up, the phases taken run by run.
function startupFigures(file) {
  const runs = fs
    .readFileSync(file, 'utf8')
    .trim()
    .split('\n')
    .map((line) => {
      const words = line.trim().split(/\s+/);
      const run = {};
      for (let i = 0; i + 1 < words.length; i += 2) run[words[i]] = Number(words[i + 1]);
      return run;
    });
  const of = (f) => median(runs.map(f));
  return {
    firstPaintMs: of((r) => r.first_paint_ms),
    maxrssKb: of((r) => r.maxrss_kb),
    hwmKb: of((r) => r.hwm_kb),
    mainMs: of((r) => r.main_ms),
    setupMs: of((r) => r.loop_ms - r.main_ms),
    showMs: of((r) => r.paint_event_ms - r.loop_ms),
    paintMs: of((r) => r.first_paint_ms - r.paint_event_ms),
  };
}

// --- The table ---------------------------------------------------------------------------------

// The Google Benchmark JSON of one run: the best of the repetitions of each benchmark (each
// repetition the mean of its iterations), in ms, with the counters of its first repetition.
function benchmarks(jsonPath) {
  const data = JSON.parse(fs.readFileSync(jsonPath, 'utf8'));
  const unit = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 };
  const result = {};
  for (const b of data.benchmarks) {
    if (b.run_type === 'aggregate') continue;
    const name = b.run_name || b.name;
    const entry = (result[name] = result[name] || { times: [] });
    if (!entry.first) entry.first = b;
    entry.times.push(b.real_time * unit[b.time_unit]);
  }
  for (const entry of Object.values(result)) entry.ms = Math.min(...entry.times);
  return result;
}

function fmt(value, digits = 3) {
  if (value === undefined || value === null || Number.isNaN(value)) return '-';
  if (typeof value === 'string') return value;
  const abs = Math.abs(value);
  if (abs >= 1e6) return value.toExponential(2);
  if (abs >= 100) return value.toFixed(0);
  if (abs >= 10) return value.toFixed(1);
  return value.toPrecision(digits);
}

// A time given in ms, shown in us below a millisecond.
function dur(ms) {
  if (ms === undefined || Number.isNaN(ms)) return '-';
  return ms < 1 ? fmt(ms * 1e3) + ' us' : fmt(ms) + ' ms';
}

function rate(value) {
  if (value >= 1e6) return (value / 1e6).toFixed(2) + ' M/s';
  if (value >= 1e3) return (value / 1e3).toFixed(1) + ' k/s';
  return value.toFixed(0) + ' /s';
}

function table(rows) {
  const widths = rows[0].map((_, c) => Math.max(...rows.map((r) => String(r[c]).length)));
  const line = (r) => '| ' + r.map((cell, c) => String(cell).padEnd(widths[c])).join(' | ') + ' |';
  const rule = '|' + widths.map((w) => '-'.repeat(w + 2)).join('|') + '|';
  return [line(rows[0]), rule, ...rows.slice(1).map(line)].join('\n');
}

function report(dir) {
  const read = (name) => {
    const path = `${dir}/${name}`;
    return fs.existsSync(path) ? JSON.parse(fs.readFileSync(path, 'utf8')) : null;
  };
  const bench = benchmarks(`${dir}/bench.json`);
  const info = read('info.json');
  const cli = read('cli.json');
  const startup = read('startup.json');
  const get = (name) => bench[name] || {};
  const counter = (name, key) => (get(name).first || {})[key];
  const label = (name) => (get(name).first || {}).label || '';

  const rows = [['measure', 'Velmora', 'peer', 'ratio']];
  const goals = [['goal', 'needed', 'got', 'verdict']];
  const verdict = (ok) => (ok ? 'met' : 'MISSED');

  // The rounds: Velmora's two benchmarks, then the peers' best pass, each ratio within a round.
  const nameBench = 'NameChordTextOnEverySet';
  const fb = 'BM_AllWindowsOfShippedChordsStandardTuning/0';
  const rounds = [];
  for (let r = 1; fs.existsSync(`${dir}/round-${r}-velmora.json`); r++) {
    const v = benchmarks(`${dir}/round-${r}-velmora.json`);
    rounds.push({ names: v[nameBench], windows: v[fb], tonal: read(`round-${r}-naming.json`), cf: read(`round-${r}-fingering.json`) });
  }
  const med = (f) => median(rounds.map(f));
  const spread = (f) => {
    const values = rounds.map(f);
    return `${fmt(median(values))}x (${fmt(Math.min(...values))}-${fmt(Math.max(...values))}x)`;
  };

  // Naming: one tonal detect call answers both kinds (its list holds the chord and the slash
  // chords over the bass), so it is counted as two names, as Velmora's two calls are.
  const tableNames = 4095 * 12 * 2;
  const vNamesPerS = (r) => tableNames / (r.names.ms / 1e3);
  const tNamesPerS = (r) => (r.tonal.sets * 2) / (r.tonal.bestMs / 1e3);
  const namingRatio = med((r) => vNamesPerS(r) / tNamesPerS(r));
  rows.push([
    'names/s, every note set on every root, both kinds',
    rate(med(vNamesPerS)),
    rate(med(tNamesPerS)) + ' (tonal Chord.detect)',
    spread((r) => vNamesPerS(r) / tNamesPerS(r)),
  ]);
  rows.push(['  full table (4095 sets x 12 roots), ms', fmt(med((r) => r.names.ms)), fmt(med((r) => r.tonal.bestMs)), '']);
  goals.push(['naming vs tonal', '>= 300x', fmt(namingRatio) + 'x', verdict(namingRatio >= 300)]);

  // Fingerings in standard tuning, the filter off as chord-fingering has none.
  const first = rounds[0];
  const chords = first.windows.first.chords;
  const fingerings = first.windows.first.fingerings;
  const vPerChordUs = (r) => (r.windows.ms * 1e3) / chords;
  const cPerChordUs = (r) => (r.cf.bestMs * 1e3) / r.cf.chords;
  const vPerFingeringUs = (r) => (r.windows.ms * 1e3) / fingerings;
  const cPerFingeringUs = (r) => (r.cf.bestMs * 1e3) / r.cf.fingerings;
  const fingeringRatio = med((r) => cPerChordUs(r) / vPerChordUs(r));
  rows.push([
    `all fingerings of a chord, standard tuning, us/chord (${chords} chords)`,
    fmt(med(vPerChordUs)),
    fmt(med(cPerChordUs)) + ' (chord-fingering)',
    spread((r) => cPerChordUs(r) / vPerChordUs(r)),
  ]);
  rows.push([
    '  us/fingering',
    `${fmt(med(vPerFingeringUs))} (${fingerings} on frets 0-24)`,
    `${fmt(med(cPerFingeringUs))} (${first.cf.fingerings} on frets 0-11)`,
    spread((r) => cPerFingeringUs(r) / vPerFingeringUs(r)),
  ]);
  const fbOn = 'BM_AllWindowsOfShippedChordsStandardTuning/1';
  rows.push([
    '  the same with the filter on, us/chord',
    `${fmt((get(fbOn).ms * 1e3) / counter(fbOn, 'chords'))} (${counter(fbOn, 'fingerings')} fingerings)`,
    '',
    '',
  ]);
  goals.push(['all fingerings of a chord vs chord-fingering', '>= 100x', fmt(fingeringRatio) + 'x', verdict(fingeringRatio >= 100)]);

  // The A command, D in scale mode and the worst search: absolute, under 5 ms.
  let worstA = 0;
  for (const arg of [0, 1]) {
    const name = `BM_AllDiagramsOfHeaviestShippedChord/${arg}`;
    const ms = get(name).ms;
    worstA = Math.max(worstA, ms);
    rows.push([
      `A command, heaviest of ${counter(name, 'sweep_cases')} chord x root x tuning, filter ${arg ? 'on' : 'off'}`,
      `${dur(ms)} (${label(name)}; ${counter(name, 'diagrams')} diagrams, ${dur(ms / counter(name, 'diagrams'))} each, ` +
        `their searches ${dur(counter(name, 'search_us') / 1e3)}; median case ${dur(counter(name, 'sweep_median_us') / 1e3)})`,
      '',
      '',
    ]);
  }
  const dName = 'BM_ScaleChartOfHeaviestShippedScale';
  rows.push([
    `D command in scale mode, heaviest of ${counter(dName, 'sweep_cases')} scale x root x tuning`,
    `${dur(get(dName).ms)} (${label(dName)})`,
    '',
    '',
  ]);
  let worstSearch = 0;
  for (const arg of [0, 1]) {
    const name = `BM_WorstSingleSearchOfShippedChords/${arg}`;
    const ms = get(name).ms;
    worstSearch = Math.max(worstSearch, ms);
    rows.push([
      `worst single search of ${counter(name, 'sweep_searches')}, filter ${arg ? 'on' : 'off'}`,
      `${dur(ms)} (${label(name)}; median ${dur(counter(name, 'sweep_median_us') / 1e3)})`,
      '',
      '',
    ]);
  }
  const budget = (ms) => `${dur(ms)} (${fmt(ms / 5)}x the 5 ms)`;
  goals.push(['worst single search, any shipped chord and tuning', '< 5 ms', budget(worstSearch), verdict(worstSearch < 5)]);
  goals.push(['A command, any shipped chord in every shipped tuning', '< 5 ms', budget(worstA), verdict(worstA < 5)]);

  if (cli && cli.built) {
    rows.push([
      `velmora-cli diagrams - over ${cli.chords} chords, ms/chord (whole run ${fmt(cli.bestMs)} ms)`,
      fmt(cli.bestMs / cli.chords),
      '',
      '',
    ]);
  } else {
    rows.push(['velmora-cli diagrams -, every shipped chord on every root', 'not built', '', '']);
  }

  // A chord sheet: sixty chords as typed to the PDF file, in velmora-cli's own code.
  const sheet = 'BM_SheetOfSixtyChordsToPdf';
  const sheetWhat = 'velmora-cli sheet, 60 chords to a PDF file';
  if (bench[sheet]) {
    const ms = get(sheet).ms;
    rows.push([`${sheetWhat} (${fmt(counter(sheet, 'bytes') / 1024)} KiB)`, dur(ms), '', '']);
    goals.push(['a 60-chord sheet to PDF, chords to file', '< 200 ms', `${dur(ms)} (${fmt(ms / 200)}x the 200 ms)`, verdict(ms < 200)]);
  } else {
    rows.push([sheetWhat, 'not built', '', '']);
    goals.push(['a 60-chord sheet to PDF, chords to file', '< 200 ms', '-', 'not run']);
  }

  if (startup) {
    const t = startup.velmora.firstPaintMs / startup.empty.firstPaintMs;
    const m = startup.velmora.maxrssKb / startup.empty.maxrssKb;
    rows.push([
      `start-up to first finished paint, ms (median of ${startup.runs}, Xvfb)`,
      fmt(startup.velmora.firstPaintMs),
      fmt(startup.empty.firstPaintMs) + ' (empty Qt window)',
      fmt(t) + 'x',
    ]);
    const phases = [
      ['  exec to main (loading the libraries)', 'mainMs'],
      ['  main to the event loop (application, window, configuration)', 'setupMs'],
      ['  event loop to the paint event (showing, mapping)', 'showMs'],
      ['  the first paint event and its flush', 'paintMs'],
    ];
    for (const [what, key] of phases) {
      rows.push([what + ', ms', fmt(startup.velmora[key]), fmt(startup.empty[key]), fmt(startup.velmora[key] / startup.empty[key]) + 'x']);
    }
    rows.push([
      '  peak memory ru_maxrss, MiB',
      fmt(startup.velmora.maxrssKb / 1024),
      fmt(startup.empty.maxrssKb / 1024) + ' (empty Qt window)',
      fmt(m) + 'x',
    ]);
    rows.push([
      '  peak of the process image VmHWM, MiB',
      fmt(startup.velmora.hwmKb / 1024),
      fmt(startup.empty.hwmKb / 1024) + ' (empty Qt window)',
      fmt(startup.velmora.hwmKb / startup.empty.hwmKb) + 'x',
    ]);
    goals.push(['start-up to first paint vs empty Qt window', '<= 1.3x', fmt(t) + 'x', verdict(t <= 1.3)]);
    goals.push(['peak memory vs empty Qt window', '<= 1.3x', fmt(m) + 'x', verdict(m <= 1.3)]);
  } else {
    rows.push(['start-up to first finished paint', 'not run (no Qt build or no Xvfb)', '', '']);
    goals.push(['start-up to first paint vs empty Qt window', '<= 1.3x', '-', 'not run']);
    goals.push(['peak memory vs empty Qt window', '<= 1.3x', '-', 'not run']);
  }

  const out = [];
  if (info) out.push(info.text);
  out.push(table(rows), '', table(goals), '');
  out.push(
    'Notes: Velmora times are the best of the Google Benchmark repetitions (build/default,',
    "RelWithDebInfo). Beside the npm peers the measures go in rounds: Velmora's benchmark, then",
    "the peer's best of two passes after a warm-up pass in Node.js; the ratio is the median of the",
    "rounds' ratios, their range in brackets. Start-up figures are medians of alternating runs.",
    'The A and D commands run the window logic through the recording shell with the box text',
    'renderer: they measure the logic and its raster drawing, not glyph rendering or the toolkit.',
    'A tonal detect call is counted as two names (it lists the chord and its slash chords at once).',
    'chord-fingering searches frets 0-11 only; Velmora searches frets 0-24.'
  );
  console.log(out.join('\n'));
}

// --- Entry ---------------------------------------------------------------------------------------

const [, , command, ...args] = process.argv;
switch (command) {
  case 'naming':
    console.log(JSON.stringify(naming(Number(args[0] || 5))));
    break;
  case 'fingering':
    console.log(JSON.stringify(fingering(args[0], Number(args[1] || 5))));
    break;
  case 'chord-lines':
    process.stdout.write(chordLines(args[0]));
    break;
  case 'time-command': {
    const [reps, input, cwd, cmd, ...rest] = args;
    console.log(JSON.stringify(timeCommand(Number(reps), input, cwd, cmd, rest)));
    break;
  }
  case 'startup':
    console.log(JSON.stringify({ runs: Number(args[0]), velmora: startupFigures(args[1]), empty: startupFigures(args[2]) }));
    break;
  case 'report':
    report(args[0]);
    break;
  default:
    console.error('usage: node compare.js naming REPS | fingering CFG REPS | chord-lines CFG |');
    console.error('       time-command REPS INPUT CWD COMMAND ARGS... | startup RUNS VELMORA EMPTY | report DIR');
    process.exit(2);
}
