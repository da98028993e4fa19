/*
 * Composes a tune several times from seeded random choices and keeps the attempt that scores best.
 * Each attempt writes phrase A and then phrase B: chords first, then the melody bar by bar, then a
 * counter line fitted under the finished melody. prev_degree, prev_interval and repeats carry the
 * line from one bar to the next, so bars must be written in time order. Everything in an attempt
 * draws from one random stream, so adding, removing or reordering a draw changes the tunes that
 * existing names produce.
 */
#include "tune_composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Rhythm = std::vector<int>;  // note lengths in eighths; a negative length is a rest

// The lengths in a row, with rests counted as positive, must add up to one bar: 8 in 4/4 and 6 in
// the other metres. Nothing checks this; a longer row would run into the next bar and a shorter
// one would leave a gap.
const std::vector<Rhythm> GENTLE_44 = {{2, 2, 2, 2},    {2, 2, 4},   {1, 1, 2, 2, 2}, {2, 1, 1, 4},
                                       {3, 1, 2, 2},    {4, 2, 2},   {2, 2, 1, 1, 2}, {3, 1, 4},
                                       {2, 1, 1, 2, 2}, {1, 1, 2, 4}};
const std::vector<Rhythm> DANCE_44 = {{1, 1, 2, 1, 1, 2}, {2, 1, 1, 2, 2}, {1, 2, 1, 2, 2}, {3, 3, 2},
                                      {2, 2, 1, 1, 2},    {1, 1, 1, 1, 4}, {2, 1, 2, 1, 2}, {-1, 1, 2, 2, 2}};
const std::vector<Rhythm> GENTLE_34 = {{2, 2, 2}, {4, 2},       {2, 1, 1, 2}, {3, 1, 2},
                                       {2, 4},    {1, 1, 2, 2}, {2, 2, 1, 1}};
const std::vector<Rhythm> LULLABY_34 = {{4, 2}, {2, 2, 2}, {3, 1, 2}, {2, 4}};
const std::vector<Rhythm> GENTLE_68 = {{2, 1, 2, 1}, {3, 3},          {1, 1, 1, 3}, {2, 1, 3},
                                       {3, 2, 1},    {1, 1, 1, 2, 1}, {3, 1, 1, 1}};

// Rhythms for bars 3 and 7 of a phrase. Each ends on a note of at least 3 eighths, so the line
// comes to rest there.
const std::vector<Rhythm> CADENCE_44 = {{2, 2, 4}, {4, 4}, {3, 1, 4}};
const std::vector<Rhythm> CADENCE_DANCE = {{2, 2, 4}, {1, 1, 2, 4}, {3, 5}};
const std::vector<Rhythm> CADENCE_34 = {{2, 4}, {6}};
const std::vector<Rhythm> CADENCE_68 = {{3, 3}, {2, 1, 3}, {6}};

// Cost of a melodic move in diatonic steps, lower being likelier. A single step is free, a repeat
// costs 1.3, and an octave (7) at 2.6 is cheaper than a sixth (5) at 2.8. A seventh and anything
// beyond an octave cost 4.5.
double interval_cost(int steps) {
  switch (std::abs(steps)) {
    case 0:
      return 1.3;
    case 1:
      return 0.0;
    case 2:
      return 0.7;
    case 3:
      return 1.5;
    case 4:
      return 2.0;
    case 5:
      return 2.8;
    case 7:
      return 2.6;
    default:
      return 4.5;
  }
}

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

TuneComposer::TuneComposer(const TuneSpec& spec)
    : spec(spec), random(Random::seed_from(spec.name)), bar(bar_eighths(spec.meter)) {}

// Takes one chord name per bar, or two joined by a dash. In 4/4 "ii-V7" as the seventh bar gives
// ii at 48 and V7 at 52; in 3/4 the second chord falls at 40 and in 6/8 at 39. Slots come out in
// rising order, which chord_at relies on.
std::vector<ChordSlot> TuneComposer::chords_from(const std::vector<std::string>& bars) const {
  std::vector<ChordSlot> result;
  int split = spec.meter == Meter::FourFour ? 4 : (spec.meter == Meter::ThreeFour ? 4 : 3);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const std::string& name = bars[i];
    int start = static_cast<int>(i) * bar;
    auto dash = name.find('-');
    if (dash == std::string::npos) {
      result.push_back({start, Harmony::parse(name)});
    } else {
      result.push_back({start, Harmony::parse(name.substr(0, dash))});
      result.push_back({start + split, Harmony::parse(name.substr(dash + 1))});
    }
  }
  return result;
}

std::vector<std::vector<int>> TuneComposer::motifs(int count) {
  const std::vector<Rhythm>* pool = &GENTLE_44;
  if (spec.meter == Meter::FourFour && spec.style == TuneStyle::Dance) pool = &DANCE_44;
  if (spec.meter == Meter::ThreeFour) pool = spec.style == TuneStyle::Lullaby ? &LULLABY_34 : &GENTLE_34;
  if (spec.meter == Meter::SixEight) pool = &GENTLE_68;
  std::vector<Rhythm> chosen;
  // Draws until the rhythms are all different, so count must not exceed the size of the pool or
  // the loop never ends. Callers ask for 3 and the smallest pool, the lullaby one, has 4.
  while (static_cast<int>(chosen.size()) < count) {
    const Rhythm& r = random.pick(*pool);
    if (std::find(chosen.begin(), chosen.end(), r) == chosen.end()) chosen.push_back(r);
  }
  return chosen;
}

std::vector<int> TuneComposer::cadence_rhythm() {
  if (spec.meter == Meter::ThreeFour) return random.pick(CADENCE_34);
  if (spec.meter == Meter::SixEight) return random.pick(CADENCE_68);
  return random.pick(spec.style == TuneStyle::Dance ? CADENCE_DANCE : CADENCE_44);
}

// Grades a note 2, 1 or 0 for how much it needs to fit the chord. A length of 4 or more counts as
// strong wherever it starts. In 4/4, shorter notes at 0 and 4 give 2, at 2 and 6 give 1, and at
// odd places 0.
int TuneComposer::strength(int position, int length) const {
  if (length >= 4) return 2;
  switch (spec.meter) {
    case Meter::FourFour:
      return position == 0 || position == 4 ? 2 : (position % 2 == 0 ? 1 : 0);
    case Meter::ThreeFour:
      return position == 0 ? 2 : (position % 2 == 0 ? 1 : 0);
    case Meter::SixEight:
      return position == 0 || position == 3 ? 2 : 0;
  }
  return 0;
}

// Picks each note by a weighted draw over the whole range, the weights falling as the costs rise.
// Rests move the position but leave the running state alone. With forced_last the bar ends exactly
// on that degree, and the notes before it are steered within reach. The phrase's chords must
// already be set.
void TuneComposer::add_bar(Phrase& phrase, int bar_index, const std::vector<int>& rhythm, const Range& range,
                           std::optional<int> forced_last) {
  const double PI = 3.14159265358979;
  int position = 0;
  int notes_total = 0;
  for (int len : rhythm) notes_total += len > 0;
  int note_number = 0;
  for (int len : rhythm) {
    int start = bar_index * bar + position;
    position += std::abs(len);
    if (len < 0) continue;
    ++note_number;
    const Chord& chord = phrase.chord_at(start);
    int power = strength(start % bar, len);
    int remaining = notes_total - note_number;  // notes after this one in the bar
    bool last = remaining == 0;

    std::vector<int> candidates;
    std::vector<double> weights;
    if (last && forced_last) {
      candidates.push_back(*forced_last);
      weights.push_back(1.0);
    } else {
      // The preferred height rises and falls once every four bars. In phrase A it starts at 2.0,
      // peaks at 2.0 + 2.2 = 4.2 at the start of the third bar, and starts over at the fifth.
      double progress = std::fmod(static_cast<double>(start) / (4.0 * bar), 1.0);
      double centre = range.centre + range.arch * std::sin(PI * progress);
      for (int d = range.low; d <= range.high; ++d) {
        int step = d - prev_degree;
        double cost = interval_cost(step);
        bool tone = Harmony::is_chord_tone(chord, d);
        if (power == 2 && !tone) cost += 3.2;
        if (power == 1 && !tone) cost += 1.4;
        if (power == 0 && !tone && std::abs(step) != 1) cost += 1.8;
        if (std::abs(prev_interval) >= 3 && (sign(step) == sign(prev_interval) || std::abs(step) > 2))
          cost += 1.6;  // a leap is followed by a step back
        if (!Harmony::is_chord_tone(phrase.chord_at(std::max(0, start - 1)), prev_degree) &&
            std::abs(step) != 1)
          cost += 2.0;  // a passing note resolves by step
        if (step == 0 && repeats >= 1) cost += 2.5;
        // After a leading note, every strong note except the tonic just above it pays extra.
        if (Harmony::wrap(prev_degree) == 6 && power == 2 && d != prev_degree + 1) cost += 0.7;
        if (Harmony::wrap(d) == 6 && power == 2) cost += 0.8;  // the leading note is a passing colour
        cost += 0.22 * std::abs(d - centre);
        // Charges only the distance that single steps can't cover in the notes left: 5 degrees
        // away with 2 notes to go costs 1.4 * 3 = 4.2. Being on the target just before the end
        // also costs, so that the last note still arrives.
        if (forced_last) {
          int distance = std::abs(*forced_last - d);
          cost += 1.4 * std::max(0, distance - remaining);
          if (remaining <= 1 && distance == 0) cost += 1.0;
        }
        candidates.push_back(d);
        // One extra point of cost cuts the chance to about 0.18 of what it was, but no degree in
        // the range is ruled out.
        weights.push_back(std::exp(-1.7 * cost));
      }
    }
    int degree = candidates[random.weighted(weights)];
    phrase.melody.push_back({start, len, degree});
    int step = degree - prev_degree;
    repeats = step == 0 ? repeats + 1 : 0;
    prev_interval = step;
    prev_degree = degree;
  }
}

// Moves notes that clash with their chord onto a chord tone, keeping weak ones that have a single
// step on both sides. The phrase's last note has no right neighbour, so a clash there is always
// moved. Neighbours are found by index, so the melody must be in time order.
void TuneComposer::repair_bar(Phrase& phrase, int bar_index) {
  auto& notes = phrase.melody;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    Note& n = notes[i];
    if (n.start / bar != bar_index) continue;
    const Chord& chord = phrase.chord_at(n.start);
    if (Harmony::is_chord_tone(chord, n.degree)) continue;
    bool strong = strength(n.start % bar, n.length) >= 1;
    bool stepwise = i > 0 && i + 1 < notes.size() && std::abs(notes[i - 1].degree - n.degree) == 1 &&
                    std::abs(notes[i + 1].degree - n.degree) == 1;
    if (strong || !stepwise) {
      int direction = i > 0 ? sign(n.degree - notes[i - 1].degree) : 1;
      n.degree = Harmony::nearest_chord_tone(chord, n.degree, direction);
    }
  }
}

void TuneComposer::copy_bars(Phrase& phrase, int from_bar, int to_bar, int count, bool sequence,
                             const Range& range) {
  int shift = 0;
  if (sequence) {
    shift = Harmony::wrap(phrase.chord_at(to_bar * bar).root - phrase.chord_at(from_bar * bar).root);
    if (shift > 3) shift -= 7;
  }
  std::vector<Note> copied;
  for (const Note& n : phrase.melody) {
    int b = n.start / bar;
    if (b >= from_bar && b < from_bar + count)
      copied.push_back({n.start + (to_bar - from_bar) * bar, n.length, n.degree + shift});
  }
  if (copied.empty()) return;
  int low = copied.front().degree, high = low;
  for (const Note& n : copied) {
    low = std::min(low, n.degree);
    high = std::max(high, n.degree);
  }
  // Of the octave placements that stay in range, take the one that joins the
  // previous note most smoothly.
  int adjust = 0;
  double best = 1e9;
  // Zero comes first and an octave move costs 0.5 more, so the copy shifts only when that joins
  // clearly better or is needed to fit. The range may be exceeded by one degree. With a range of
  // -3 to 8, a copy spanning -5 to 1 is too low and moves up 7, to 2 to 8. If nothing fits, it
  // stays put.
  for (int candidate : {0, -7, 7}) {
    if (high + candidate > range.high + 1 || low + candidate < range.low - 1) continue;
    double join = std::abs(copied.front().degree + candidate - prev_degree) + (candidate != 0 ? 0.5 : 0.0);
    if (join < best) {
      best = join;
      adjust = candidate;
    }
  }
  for (Note& n : copied) n.degree += adjust;
  phrase.melody.insert(phrase.melody.end(), copied.begin(), copied.end());
  for (int b = to_bar; b < to_bar + count; ++b) repair_bar(phrase, b);
  // Read after the repairs, so the next bar continues from the notes as they now stand. There are
  // at least two notes here, a source note and its copy.
  prev_interval = phrase.melody.back().degree - phrase.melody[phrase.melody.size() - 2].degree;
  prev_degree = phrase.melody.back().degree;
  repeats = 0;
}

Phrase TuneComposer::compose_a() {
  Phrase p;
  std::vector<std::string> second = {"IV", "vi", "ii", "iii", "V"};
  std::vector<std::string> third = {"I", "IV", "ii", "vi"};
  std::vector<std::string> dominant = {"V7", "ii-V7", "IV-V7", "V"};
  if (spec.style == TuneStyle::Lullaby) {
    second = {"IV", "vi", "V"};
    third = {"I", "IV"};
    dominant = {"V7", "IV-V7"};
  }
  std::string c2 = random.pick(second);
  std::string c3 = random.pick(third);
  // c2 stands in both bar 1 and bar 5, so bars 0 and 1 can return as bars 4 and 5 over the same
  // chords without being shifted.
  p.chords = chords_from({"I", c2, c3, "V", "I", c2, random.pick(dominant), "I"});

  Range range{-3, 8, 2.0, 2.2};
  auto m = motifs(3);
  std::vector<int> start_tones = {0, 2, 4};
  prev_degree = random.pick(start_tones);
  prev_interval = 0;
  repeats = 0;
  // The phrase opens on a chord tone of I.
  add_bar(p, 0, m[0], range, std::nullopt);
  p.melody.front().degree = Harmony::nearest_chord_tone(p.chords.front().chord, p.melody.front().degree, 1);
  repair_bar(p, 0);
  copy_bars(p, 0, 1, 1, true, range);
  add_bar(p, 2, m[1], range, std::nullopt);
  int half = prev_degree > 3 ? 4 : 1;  // sol or re: a half cadence on V
  if (prev_degree >= 6) half = random.chance(0.5) ? 6 : 4;
  add_bar(p, 3, cadence_rhythm(), range, half);
  // The answer opens like the question and closes on the tonic.
  copy_bars(p, 0, 4, 2, false, range);
  add_bar(p, 6, m[2], range, std::nullopt);
  // Both 7 and 0 are the tonic: from degree 5 up the line closes on the upper one, otherwise on
  // the lower.
  int home = prev_degree >= 5 ? 7 : 0;
  add_bar(p, 7, cadence_rhythm(), range, home);
  add_counter(p);
  return p;
}

Phrase TuneComposer::compose_b() {
  Phrase p;
  std::vector<std::vector<std::string>> plans = {
      {"IV", "V", "iii", "vi", "ii", "V", "I", "V"}, {"vi", "IV", "I", "V", "vi", "IV", "ii", "V7"},
      {"IV", "I", "ii", "V", "IV", "I", "IV", "V7"}, {"ii", "V", "I", "vi", "ii", "V", "IV", "V7"},
      {"IV", "V", "I", "vi", "IV", "V", "I", "V7"},
  };
  if (spec.style == TuneStyle::Lullaby)
    plans = {{"IV", "I", "IV", "V", "IV", "I", "ii", "V7"}, {"vi", "IV", "I", "V", "vi", "IV", "ii", "V7"}};
  p.chords = chords_from(random.pick(plans));

  // Lies higher than phrase A, with a centre that peaks at 5.6 instead of 4.2, which sets the two
  // phrases apart.
  Range range{-1, 9, 4.0, 1.6};
  auto m = motifs(3);
  prev_degree = Harmony::nearest_chord_tone(p.chords.front().chord, 5, 1);
  prev_interval = 0;
  repeats = 0;
  add_bar(p, 0, m[0], range, std::nullopt);
  repair_bar(p, 0);
  copy_bars(p, 0, 1, 1, true, range);
  add_bar(p, 2, m[1], range, std::nullopt);
  // The plans have V or vi in this bar, so the resting note is worked out from the chord instead
  // of being fixed as in phrase A.
  int rest_tone = Harmony::nearest_chord_tone(p.chord_at(3 * bar), prev_degree, -1);
  add_bar(p, 3, cadence_rhythm(), range, rest_tone);
  // In the first plan bar 4 has ii where bar 0 had IV; the repair inside copy_bars moves the notes
  // that no longer fit.
  copy_bars(p, 0, 4, 2, false, range);
  add_bar(p, 6, m[2], range, std::nullopt);
  int back = prev_degree > 5 ? 4 : (prev_degree >= 2 ? 4 : 1);
  add_bar(p, 7, cadence_rhythm(), range, back);
  add_counter(p);
  return p;
}

void TuneComposer::add_counter(Phrase& phrase) {
  // A slow line below the tune: chord tones, mostly the third or fifth, moving as
  // little as possible and never doubling the tune's note.
  int half = spec.meter == Meter::FourFour ? 4 : bar;
  int previous = -3;
  for (int start = 0; start < phrase.bars * bar; start += half) {
    const Chord& chord = phrase.chord_at(start);
    // 100 means that the melody is silent at this moment, which switches off both costs that
    // compare with it.
    int tune_note = 100;
    for (const Note& n : phrase.melody) {
      if (n.start <= start && n.start + n.length > start) tune_note = n.degree;
    }
    int best = previous;
    double best_cost = 1e9;
    for (int d = -6; d <= 2; ++d) {
      if (!Harmony::is_chord_tone(chord, d)) continue;
      double cost = std::abs(d - previous);
      if (Harmony::wrap(d) == Harmony::wrap(chord.root)) cost += 0.8;
      if (tune_note != 100 && Harmony::wrap(d) == Harmony::wrap(tune_note)) cost += 2.5;
      if (tune_note != 100 && d >= tune_note - 1) cost += 4.0;
      cost += 0.3 * random.uniform();
      if (cost < best_cost) {
        best_cost = cost;
        best = d;
      }
    }
    // Within one chord the line holds: extend the previous note instead.
    if (!phrase.counter.empty() && phrase.counter.back().degree == best &&
        phrase.chord_at(phrase.counter.back().start).root == chord.root) {
      phrase.counter.back().length += half;
    } else {
      phrase.counter.push_back({start, half, best});
    }
    previous = best;
  }
  // Chord changes inside a bar (ii-V) get their own counter note.
  for (const ChordSlot& slot : phrase.chords) {
    // In 3/4, a counter note at 36 of length 6 that clashes with a chord entering at 40 is cut to
    // 4, and a new note of length 2 starts at 40.
    if (slot.start % bar == 0 || spec.meter == Meter::FourFour) continue;
    for (Note& n : phrase.counter) {
      if (n.start < slot.start && n.start + n.length > slot.start &&
          !Harmony::is_chord_tone(slot.chord, n.degree)) {
        int end = n.start + n.length;
        n.length = slot.start - n.start;
        phrase.counter.push_back(
            {slot.start, end - slot.start, Harmony::nearest_chord_tone(slot.chord, n.degree, -1)});
        // Leaving the loop is required, since push_back may move the vector's storage and leave n
        // and the loop's iterators dangling.
        break;
      }
    }
  }
  // The split notes were added at the end, so the time order has to be restored.
  std::sort(phrase.counter.begin(), phrase.counter.end(),
            [](const Note& a, const Note& b) { return a.start < b.start; });
}

// Reseeds for every variant, so calling it again gives the same tune. Raising candidates keeps the
// earlier attempts and only adds new ones; on a tie the earlier attempt wins. Zero or a negative
// number still composes one.
Tune TuneComposer::compose() {
  Tune best;
  double best_score = -1e9;
  for (int variant = 0; variant < std::max(1, spec.candidates); ++variant) {
    random = Random(Random::seed_from(spec.name) + 7919u * static_cast<std::uint32_t>(variant));
    Tune tune = compose_once();
    double score = singability(tune);
    if (score > best_score) {
      best_score = score;
      best = tune;
    }
  }
  return best;
}

// Only subtracts, so 0 is the best possible score. Each phrase needs at least two notes, because
// the counts are divided by the number of intervals. With 20 intervals, 14 steps or thirds cost
// nothing and 10 cost 6 * 0.2 = 1.2; up to 3 repeats are free.
double TuneComposer::singability(const Tune& tune) {
  double score = 0;
  for (const Phrase* phrase : {&tune.a, &tune.b}) {
    const auto& m = phrase->melody;
    int steps = 0, leaps = 0, repeats = 0, low = m.front().degree, high = low;
    for (std::size_t i = 1; i < m.size(); ++i) {
      int d = std::abs(m[i].degree - m[i - 1].degree);
      steps += d == 1 || d == 2;
      leaps += d >= 5;
      repeats += d == 0;
      low = std::min(low, m[i].degree);
      high = std::max(high, m[i].degree);
    }
    double n = static_cast<double>(m.size() - 1);
    score -= 6.0 * std::abs(steps / n - 0.7);
    score -= 1.5 * leaps;
    score -= 4.0 * std::max(0.0, repeats / n - 0.15);
    score -= 0.5 * std::abs((high - low) - 8);
    int peaks = 0;
    for (const Note& note : m) peaks += note.degree == high;
    score -= 0.8 * std::max(0, peaks - 2);
  }
  // The joins between the phrases: B may return to A within 2 degrees for free, and A may lead to
  // B within 3. Ending A on 7 and opening B on 3 costs 0.6.
  score -= 0.6 * std::max(0, std::abs(tune.b.melody.back().degree - tune.a.melody.front().degree) - 2);
  score -= 0.6 * std::max(0, std::abs(tune.a.melody.back().degree - tune.b.melody.front().degree) - 3);
  return score;
}

Tune TuneComposer::compose_once() {
  Tune tune;
  tune.name = spec.name;
  tune.tonic = spec.tonic;
  tune.meter = spec.meter;
  tune.a = compose_a();
  tune.b = compose_b();
  // intro_bars must match the number of chord names in the list, one per bar.
  if (spec.meter == Meter::FourFour) {
    tune.intro_bars = 2;
    tune.intro = chords_from({"I", "V"});
  } else {
    tune.intro_bars = 4;
    tune.intro = chords_from({"I", "IV", "I", "V"});
  }
  return tune;
}
