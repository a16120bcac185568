// The Node.js half of bench/compare: times the peers (tonal's chord detection, chord-fingering)
// on the same chords as Velmora's benchmarks in rounds with them, times a command, runs the
// start-up probes in rounds, and prints the table. The peers are found through NODE_PATH, in the
// temporary folder bench/compare installs them into.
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

// One pass of tonal's Chord.detect over the naming table: the names it returned.
function namingPass() {
  const { Chord } = require('tonal');
  const table = namingTable();
  return {
    sets: table.length,
    run() {
      let names = 0;
      for (const notes of table) names += Chord.detect(notes).length;
      return names;
    },
  };
}

// One pass of chord-fingering over every chord type of chords.cfg on every root, standard tuning.
function fingeringPass(cfgPath) {
  const { findFingerings } = require('chord-fingering');
  const chords = [];
  for (const type of chordTypes(cfgPath)) {
    for (let root = 0; root < 12; root++) chords.push(chordNotes(type.intervals, root));
  }
  return {
    chords: chords.length,
    run() {
      let fingerings = 0;
      for (const notes of chords) fingerings += findFingerings(notes, [], notes[0], 'E-A-D-G-B-E').length;
      return fingerings;
    },
  };
}

// Velmora's naming and fingering benchmarks and the peers' passes in rounds, all from this one
// process: the peers' code stays compiled from round to round, so each round is one short run on
// each side, and both sides of a round's ratio see the shared machine at nearly the same moment.
// Writes round-N-velmora.json (Google Benchmark's), round-N-naming.json and round-N-fingering.json.
function peerRounds(rounds, bench, cfgPath, dir) {
  const names = namingPass();
  const fingers = fingeringPass(cfgPath);
  names.run();  // not counted: the JIT settles
  fingers.run();
  const timed = (pass) => {
    const start = nowMs();
    const result = pass.run();
    return { result, ms: nowMs() - start };
  };
  for (let r = 1; r <= rounds; r++) {
    const out = `${dir}/round-${r}-velmora.json`;
    const run = spawnSync(
      bench,
      [
        '--benchmark_filter=^(NameChordTextOnEverySet|BM_AllWindowsOfShippedChordsStandardTuning/0)$',
        '--benchmark_min_time=0.2',
        '--benchmark_repetitions=3',
        '--benchmark_format=json',
        '--benchmark_out_format=json',
        `--benchmark_out=${out}`,
      ],
      { stdio: ['ignore', 'ignore', 'pipe'], encoding: 'utf8' }
    );
    if (run.error) throw run.error;
    if (run.status !== 0) throw new Error(`${bench} failed (${run.status}): ${run.stderr.slice(0, 500)}`);
    const n = timed(names);
    fs.writeFileSync(`${dir}/round-${r}-naming.json`, JSON.stringify({ sets: names.sets, namesReturned: n.result, bestMs: n.ms }));
    const f = timed(fingers);
    fs.writeFileSync(`${dir}/round-${r}-fingering.json`, JSON.stringify({ chords: fingers.chords, fingerings: f.result, bestMs: f.ms }));
  }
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

// --- Start-up ----------------------------------------------------------------------------------

// The three probes: Velmora's window, the same widgets with none of Velmora's code, an empty window.
function probes(buildDir, cfgPath) {
  return {
    velmora: [`${buildDir}/bench/velmora_startup_probe`, ['--close', cfgPath]],
    widgets: [`${buildDir}/bench/velmora_widgets_window_probe`, ['--close']],
    empty: [`${buildDir}/bench/velmora_empty_window_probe`, ['--close']],
  };
}

// One probe line ("first_paint_ms N maxrss_kb N ... close_ns N") as an object of numbers.
function probeFigures(line) {
  const words = line.trim().split(/\s+/);
  const run = {};
  for (let i = 0; i + 1 < words.length; i += 2) run[words[i]] = Number(words[i + 1]);
  return run;
}

// Runs every probe once per round, in an order that turns by one each round, so that no probe
// always follows another; each run closes its window after the first paint, and the time from
// that close to the end of the process is taken here (both clocks are CLOCK_MONOTONIC). Short
// rounds side by side let each side's minimum see the same quiet moments of a shared machine.
function startupRounds(rounds, buildDir, cfgPath) {
  const all = probes(buildDir, cfgPath);
  const names = Object.keys(all);
  const runs = Object.fromEntries(names.map((n) => [n, []]));
  const once = (name) => {
    const [command, args] = all[name];
    const run = spawnSync(command, args, { encoding: 'utf8', timeout: 60000 });
    const endNs = process.hrtime.bigint();
    if (run.error) throw run.error;
    if (run.status !== 0) throw new Error(`${command} failed (${run.status}): ${String(run.stderr).slice(0, 500)}`);
    const figures = probeFigures(run.stdout);
    if (!(figures.first_paint_ms > 0) || !(figures.close_ns > 0)) throw new Error(`${command} printed '${run.stdout.trim()}'`);
    figures.close_to_end_ms = Number(endNs - BigInt(figures.close_ns)) / 1e6;
    return figures;
  };
  for (const name of names) once(name);  // not counted: the file caches warm up
  for (let r = 0; r < rounds; r++) {
    for (let k = 0; k < names.length; k++) {
      const name = names[(r + k) % names.length];
      runs[name].push(once(name));
    }
  }
  return { rounds, runs };
}

function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (sorted.length - 1) * q;
  const lo = Math.floor(at);
  return sorted[lo] + (sorted[Math.min(lo + 1, sorted.length - 1)] - sorted[lo]) * (at - lo);
}

// The figures of one probe's runs: the minimum and the median of each.
function startupSummary(runs) {
  const of = (f) => {
    const values = runs.map(f);
    return { min: Math.min(...values), median: median(values), max: Math.max(...values) };
  };
  return {
    firstPaint: of((r) => r.first_paint_ms),
    main: of((r) => r.main_ms),
    setup: of((r) => r.loop_ms - r.main_ms),
    show: of((r) => r.paint_event_ms - r.loop_ms),
    paint: of((r) => r.first_paint_ms - r.paint_event_ms),
    maxrssKb: of((r) => r.maxrss_kb),
    hwmKb: of((r) => r.hwm_kb),
    closeMs: of((r) => r.close_to_end_ms),
    cpu: of((r) => r.cpu_ms),
    alsoPainted: runs.every((r) => r.also_painted_ms > 0) ? of((r) => r.also_painted_ms) : null,
  };
}

// A ratio of two probes' start-ups in one figure: the median and the middle half of the ratios
// of the runs of the same round (the median decides a goal: it moves least between runs), and
// the ratio of the least figures.
function startupRatio(startup, a, b, figure = (r) => r.first_paint_ms) {
  const ra = startup.runs[a].map(figure), rb = startup.runs[b].map(figure);
  const perRound = ra.map((x, i) => x / rb[i]);
  return { median: median(perRound), q1: quantile(perRound, 0.25), q3: quantile(perRound, 0.75), min: Math.min(...ra) / Math.min(...rb) };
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

const verdict = (ok) => (ok ? 'met' : 'MISSED');

// Velmora's benchmarks beside the npm peers, and velmora-cli diagrams.
function benchmarkRows(dir, read, rows, goals) {
  const bench = benchmarks(`${dir}/bench.json`);
  const cli = read('cli.json');
  const get = (name) => bench[name] || {};
  const counter = (name, key) => (get(name).first || {})[key];
  const label = (name) => (get(name).first || {}).label || '';

  // The rounds: Velmora's two benchmarks, then the peers' best pass, each ratio within a round.
  const nameBench = 'NameChordTextOnEverySet';
  const fb = 'BM_AllWindowsOfShippedChordsStandardTuning/0';
  const rounds = [];
  for (let r = 1; fs.existsSync(`${dir}/round-${r}-velmora.json`); r++) {
    const v = benchmarks(`${dir}/round-${r}-velmora.json`);
    rounds.push({ names: v[nameBench], windows: v[fb], tonal: read(`round-${r}-naming.json`), cf: read(`round-${r}-fingering.json`) });
  }
  // A ratio is the median of the rounds' own ratios, whose two sides ran back to back: it moves
  // least from run to run. The middle half of them and the ratio of each side at its best stand
  // beside it.
  const med = (f) => median(rounds.map(f));
  const least = (f) => Math.min(...rounds.map(f));
  const most = (f) => Math.max(...rounds.map(f));
  const spread = (best, f) => {
    const values = rounds.map(f);
    return `${fmt(median(values))}x (${fmt(quantile(values, 0.25))}-${fmt(quantile(values, 0.75))}x; best ${fmt(best)}x)`;
  };

  // Naming: one tonal detect call answers both kinds (its list holds the chord and the slash
  // chords over the bass), so it is counted as two names, as Velmora's two calls are.
  const tableNames = 4095 * 12 * 2;
  const vNamesPerS = (r) => tableNames / (r.names.ms / 1e3);
  const tNamesPerS = (r) => (r.tonal.sets * 2) / (r.tonal.bestMs / 1e3);
  const namingRatio = med((r) => vNamesPerS(r) / tNamesPerS(r));
  rows.push([
    `names/s, every note set on every root, both kinds (best of ${rounds.length} rounds)`,
    rate(most(vNamesPerS)),
    rate(most(tNamesPerS)) + ' (tonal Chord.detect)',
    spread(most(vNamesPerS) / most(tNamesPerS), (r) => vNamesPerS(r) / tNamesPerS(r)),
  ]);
  rows.push([
    '  full table (4095 sets x 12 roots), ms: least (median)',
    `${fmt(least((r) => r.names.ms))} (${fmt(med((r) => r.names.ms))})`,
    `${fmt(least((r) => r.tonal.bestMs))} (${fmt(med((r) => r.tonal.bestMs))})`,
    '',
  ]);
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
    `all fingerings of a chord, standard tuning, us/chord (${chords} chords; least of the rounds)`,
    fmt(least(vPerChordUs)),
    fmt(least(cPerChordUs)) + ' (chord-fingering)',
    spread(least(cPerChordUs) / least(vPerChordUs), (r) => cPerChordUs(r) / vPerChordUs(r)),
  ]);
  rows.push([
    '  us/fingering',
    `${fmt(least(vPerFingeringUs))} (${fingerings} on frets 0-24)`,
    `${fmt(least(cPerFingeringUs))} (${first.cf.fingerings} on frets 0-11)`,
    spread(least(cPerFingeringUs) / least(vPerFingeringUs), (r) => cPerFingeringUs(r) / vPerFingeringUs(r)),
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

  // A render: 200 chords a bar each to a WAV file, the whole run of velmora-cli play, and its
  // peak memory, which stays near that of one chord however long the sound.
  const render = 'BM_TwoHundredChordsToWav/real_time';
  const renderWhat = 'velmora-cli play -, 200 chords to a WAV file';
  const memoryGoal = 'peak memory of a 200-chord render to WAV';
  if (bench[render]) {
    const peak = counter(render, 'peak_mib');
    rows.push([`${renderWhat} (${fmt(counter(render, 'file_mib'))} MiB, 6 min 40 s)`, dur(get(render).ms), '', '']);
    rows.push(['  peak memory ru_maxrss, MiB', fmt(peak), '', '']);
    goals.push([memoryGoal, '< 100 MiB', `${fmt(peak)} MiB`, verdict(peak < 100)]);
  } else {
    rows.push([renderWhat, 'not run', '', '']);
    goals.push([memoryGoal, '< 100 MiB', '-', 'not run']);
  }
}

// The start-up beside the two Qt windows: times, counted instructions, memory and the way out.
function startupRows(startup, instructions, closeSound, rows, goals) {
  const goal = (what, needed, got, ok) => goals.push([what, needed, got, ok === null ? 'not run' : verdict(ok)]);
  if (!startup) {
    rows.push(['start-up to first finished paint', 'not run (no Qt build or no Xvfb)', '', '']);
    goal('start-up to first paint vs empty Qt window', '<= 1.15x', '-', null);
    goal('start-up to first paint vs the same widgets in Qt', '<= 1.05x', '-', null);
    goal('from closing the window to the end of the process', '<= 100 ms', '-', null);
    goal('peak memory vs empty Qt window', '<= 1.3x', '-', null);
    return;
  }
  const v = startupSummary(startup.runs.velmora);
  const w = startupSummary(startup.runs.widgets);
  const e = startupSummary(startup.runs.empty);
  const ratioText = (r) => `${fmt(r.median)}x (${fmt(r.q1)}-${fmt(r.q3)}x; least ${fmt(r.min)}x)`;
  const vsEmpty = startupRatio(startup, 'velmora', 'empty');
  const vsWidgets = startupRatio(startup, 'velmora', 'widgets');
  const cpu = (r) => r.cpu_ms;
  const cpuEmpty = startupRatio(startup, 'velmora', 'empty', cpu);
  const cpuWidgets = startupRatio(startup, 'velmora', 'widgets', cpu);
  const ms = (f) => `${fmt(f.median)} (least ${fmt(f.min)})`;
  rows.push([
    `start-up to first finished paint, ms: median of ${startup.rounds} rounds (Xvfb)`,
    ms(v.firstPaint),
    `${ms(e.firstPaint)} (empty Qt window)`,
    ratioText(vsEmpty),
  ]);
  rows.push(['  the same', '', `${ms(w.firstPaint)} (the same widgets in Qt)`, ratioText(vsWidgets)]);
  if (v.alsoPainted) {
    rows.push(['  until the About window, shown after it, is painted too, ms', ms(v.alsoPainted), '', '']);
  }
  rows.push([
    '  processor time to it, ms',
    ms(v.cpu),
    `${ms(e.cpu)} / ${ms(w.cpu)}`,
    `${fmt(cpuEmpty.median)}x / ${fmt(cpuWidgets.median)}x`,
  ]);
  const phases = [
    ['  exec to main (loading the libraries)', 'main'],
    ['  main to the event loop (application, windows, configuration)', 'setup'],
    ['  event loop to the paint event (showing, mapping)', 'show'],
    ['  the first paint event and its flush', 'paint'],
  ];
  for (const [what, key] of phases) {
    rows.push([`${what}, ms, median`, fmt(v[key].median), `${fmt(e[key].median)} / ${fmt(w[key].median)} (empty / widgets)`, '']);
  }
  let counted = null;
  if (instructions) {
    const low = (name) => Math.min(...instructions[name]);
    const high = (name) => Math.max(...instructions[name]);
    const millions = (name) =>
      low(name) === high(name) ? fmt(low(name) / 1e6) : `${fmt(low(name) / 1e6)}-${fmt(high(name) / 1e6)}`;
    counted = { empty: low('velmora') / low('empty'), widgets: low('velmora') / low('widgets') };
    rows.push([
      `  instructions to the first paint, millions (callgrind, ${instructions.velmora.length} runs)`,
      millions('velmora'),
      `${millions('empty')} / ${millions('widgets')}`,
      `${fmt(counted.empty)}x / ${fmt(counted.widgets)}x`,
    ]);
  } else {
    rows.push(['  instructions to the first paint', 'not counted (no valgrind)', '', '']);
  }
  const m = v.maxrssKb.median / e.maxrssKb.median;
  rows.push([
    '  peak memory ru_maxrss, MiB',
    fmt(v.maxrssKb.median / 1024),
    fmt(e.maxrssKb.median / 1024) + ' (empty Qt window)',
    fmt(m) + 'x',
  ]);
  rows.push([
    '  peak of the process image VmHWM, MiB',
    fmt(v.hwmKb.median / 1024),
    fmt(e.hwmKb.median / 1024) + ' (empty Qt window)',
    fmt(v.hwmKb.median / e.hwmKb.median) + 'x',
  ]);
  rows.push([
    'from closing the window to the end of the process, ms: median (most)',
    `${fmt(v.closeMs.median)} (${fmt(v.closeMs.max)})`,
    `${fmt(e.closeMs.median)} (${fmt(e.closeMs.max)}) (empty Qt window)`,
    '',
  ]);
  let closeMost = v.closeMs.max;
  if (closeSound) {
    const most = Math.max(...closeSound.ms);
    closeMost = Math.max(closeMost, most);
    const failed = closeSound.statuses.filter((s) => s !== 0).length;
    rows.push([
      `  the program itself, closed while P's chord rings (null sink), ms: median (most) of ${closeSound.ms.length}`,
      `${fmt(median(closeSound.ms))} (${fmt(most)})${failed ? `; ${failed} ended with a failure status` : ''}`,
      '',
      '',
    ]);
  } else {
    rows.push(['  the program itself, closed while a sound rings', 'not measured (no PulseAudio or no sound)', '', '']);
  }
  const withCount = (ratio, processor, key) =>
    `${fmt(ratio.median)}x (processor ${fmt(processor.median)}x${counted ? `, instructions ${fmt(counted[key])}x` : ''})`;
  goal('start-up to first paint vs empty Qt window', '<= 1.15x', withCount(vsEmpty, cpuEmpty, 'empty'), vsEmpty.median <= 1.15);
  goal('start-up to first paint vs the same widgets in Qt', '<= 1.05x', withCount(vsWidgets, cpuWidgets, 'widgets'),
    vsWidgets.median <= 1.05);
  goal('from closing the window to the end of the process', '<= 100 ms', `${fmt(closeMost)} ms at most`, closeMost <= 100);
  goal('peak memory vs empty Qt window', '<= 1.3x', fmt(m) + 'x', m <= 1.3);
}

function report(dir) {
  const read = (name) => {
    const path = `${dir}/${name}`;
    return fs.existsSync(path) ? JSON.parse(fs.readFileSync(path, 'utf8')) : null;
  };
  const info = read('info.json');
  const startup = read('startup.json');
  const instructions = read('instructions.json');
  const closeSound = read('close-sound.json');
  const rows = [['measure', 'Velmora', 'peer', 'ratio']];
  const goals = [['goal', 'needed', 'got', 'verdict']];
  const hasBenchmarks = fs.existsSync(`${dir}/bench.json`);
  if (hasBenchmarks) benchmarkRows(dir, read, rows, goals);
  startupRows(startup, instructions, closeSound, rows, goals);

  const out = [];
  if (info) out.push(info.text);
  out.push(table(rows), '', table(goals), '');
  if (hasBenchmarks) {
    out.push(
    'Notes: Velmora times are the best of the Google Benchmark repetitions (build/default,',
    "RelWithDebInfo). Beside the npm peers the measures go in rounds from one Node.js process:",
    "Velmora's benchmark (the best of three short repetitions), then one pass of each peer, whose",
    "code stays compiled from round to round; a ratio is the median of the rounds' own ratios (the",
    'one that decides a goal), their middle half and the ratio of the two sides at their best beside it.',
    'The A and D commands run the window logic through the recording shell with the box text',
    'renderer: they measure the logic and its raster drawing, not glyph rendering or the toolkit.',
    'A tonal detect call is counted as two names (it lists the chord and its slash chords at once).',
    'chord-fingering searches frets 0-11 only; Velmora searches frets 0-24.'
  );
  }
  out.push(
    'Start-up: each round runs the three probes once, in turn, each to its first paint and then',
    "closed; a ratio is the median of the rounds' own ratios (the one that decides a goal), their",
    'middle half in brackets, beside the ratio of the least times. The instructions are counted by',
    'callgrind from the exec to the end of the first paint; they hardly move from run to run.'
  );
  console.log(out.join('\n'));
}

// --- Entry ---------------------------------------------------------------------------------------

const [, , command, ...args] = process.argv;
switch (command) {
  case 'chord-lines':
    process.stdout.write(chordLines(args[0]));
    break;
  case 'time-command': {
    const [reps, input, cwd, cmd, ...rest] = args;
    console.log(JSON.stringify(timeCommand(Number(reps), input, cwd, cmd, rest)));
    break;
  }
  case 'peer-rounds':
    peerRounds(Number(args[0]), args[1], args[2], args[3]);
    break;
  case 'startup':
    console.log(JSON.stringify(startupRounds(Number(args[0]), args[1], args[2])));
    break;
  case 'report':
    report(args[0]);
    break;
  default:
    console.error('usage: node compare.js peer-rounds ROUNDS BENCH CFG DIR | chord-lines CFG |');
    console.error('       time-command REPS INPUT CWD COMMAND ARGS... | startup ROUNDS BUILD_DIR CFG | report DIR');
    process.exit(2);
}
