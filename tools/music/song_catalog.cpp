/*
 * Holds the tables for the playlist titles and the disco songs, pairing the recipe for each tune
 * with the sound settings it is played with. Two helpers, voice and arrangement, turn positional
 * arguments into filled structs, and a lambda inside disco does the same for its songs. No melody
 * is composed here: an entry only carries a TuneSpec, whose name is also the composer's seed, so
 * renaming a tune can change its notes even when its file names stay as they were. No state is
 * shared, and each call builds its table anew.
 */
#include "song_catalog.h"

namespace {

// General MIDI programs used here (numbered from 0).
enum Program {
  // Printed General MIDI charts count from 1, so each value is one below the chart's: the celesta
  // is 9 there and 8 here. The enum is unscoped, which lets its names pass straight into voice's
  // int parameter.
  PIANO = 0,
  E_PIANO = 4,
  CLAVINET = 7,
  CELESTA = 8,
  GLOCKENSPIEL = 9,
  MUSIC_BOX = 10,
  VIBRAPHONE = 11,
  MARIMBA = 12,
  XYLOPHONE = 13,
  ORGAN = 16,
  NYLON_GUITAR = 24,
  STEEL_GUITAR = 25,
  ACOUSTIC_BASS = 32,
  FINGER_BASS = 33,
  SYNTH_BASS_1 = 38,
  SYNTH_BASS_2 = 39,
  PIZZICATO = 45,
  HARP = 46,
  STRINGS = 48,
  SLOW_STRINGS = 49,
  VOICE_OOHS = 53,
  TRUMPET = 56,
  TUBA = 58,
  FRENCH_HORN = 60,
  BRASS = 61,
  SYNTH_BRASS = 62,
  OBOE = 68,
  BASSOON = 70,
  CLARINET = 71,
  PICCOLO = 72,
  FLUTE = 73,
  RECORDER = 74,
  OCARINA = 79,
  SQUARE_LEAD = 80,
  CALLIOPE = 82,
  WARM_PAD = 89,
  KALIMBA = 108,
  STEEL_DRUMS = 114
};

// The arguments are nearly all plain ints, so two swapped values still compile; keep to the order
// program, velocity, volume, pan, reverb, octave, legato. For example voice(MARIMBA, 54, 80, 76,
// 50, -1) has velocity 54, volume 80, pan 76, reverb 50 and octave -1, and keeps legato 0.92. To
// change legato alone the octave must be written too, as in the calls ending in 0, 0.6.
Voice voice(int program, int velocity, int volume = 100, int pan = 64, int reverb = 60, int octave = 0,
            double legato = 0.92) {
  Voice v;
  v.program = program;
  v.velocity = velocity;
  v.volume = volume;
  v.pan = pan;
  v.reverb = reverb;
  v.octave = octave;
  v.legato = legato;
  return v;
}

// The voices come in a fixed order: melody, doubling, counter, accompaniment, pad, bass, with the
// style of the accompaniment and of the bass right after its voice. Doubling and counter are
// neighbours of the same type, so swapping them goes unnoticed by the compiler. The one percussion
// velocity covers the whole percussion list and is 100 when a row leaves it out.
Arrangement arrangement(const char* file, double bpm, double swing, Voice melody,
                        std::optional<Voice> doubling, std::optional<Voice> counter, Voice accompaniment,
                        Accompaniment style, std::optional<Voice> pad, Voice bass, BassStyle bass_style,
                        std::vector<Percussion> percussion, int percussion_velocity = 100) {
  Arrangement a;
  a.file = file;
  a.bpm = bpm;
  a.swing = swing;
  a.melody = melody;
  a.doubling = doubling;
  a.counter = counter;
  a.accompaniment = accompaniment;
  a.accompaniment_style = style;
  a.pad = pad;
  a.bass = bass;
  a.bass_style = bass_style;
  // The list was taken by value, so it can be moved on without a second copy. The parameter must
  // not be read after this line.
  a.percussion = std::move(percussion);
  a.percussion_velocity = percussion_velocity;
  return a;
}

using A = Accompaniment;
using B = BassStyle;
using P = Percussion;
// Marks an unused doubling, counter or pad: it converts to an empty optional, so the row still
// shows every slot in its place.
constexpr auto NONE = std::nullopt;

}  // namespace

// Arrangements grouped under one TuneSpec share its melody, key and metre; tempo, swing and
// instruments belong to each arrangement. The spec's fields are name, tonic pitch, metre, style
// and candidates. Most rows stop at the style and keep the default of 12 candidates, while
// meadow-theme adds 60, so that its tune is picked from 60 attempts. More candidates mean more
// composing time for that title.
std::vector<TitleEntry> SongCatalog::titles() {
  // The usual bass, copied into every row that names it, so an edit here reaches all of those at
  // once. Rows that need another sound build their own, such as the softer 64 of owl-lullaby or
  // the tuba of mushroom-march.
  const Voice bass = voice(ACOUSTIC_BASS, 80, 100, 64, 30);
  // Reading the first title: tonic 67 in 4/4, first at 96 bpm with swing 0, a flute melody,
  // celesta doubling, string counter, harp accompaniment and slow string pad, with shaker and
  // triangle at velocity 80. Its second version runs at 88 bpm with swing 0.5 and writes NONE for
  // counter and pad. An empty percussion list, as in owl-lullaby, asks for no percussion. The
  // order of the rows is the playlist order.
  return {
      {{"forest-morning", 67, Meter::FourFour, TuneStyle::Gentle},
       {arrangement("forest-morning.ogg", 96, 0, voice(FLUTE, 84, 100, 60, 70),
                    voice(CELESTA, 58, 80, 76, 70), voice(STRINGS, 50, 72, 50, 70),
                    voice(HARP, 58, 90, 72, 70), A::Alberti, voice(SLOW_STRINGS, 40, 62, 64, 80), bass,
                    B::RootFifth, {P::Shaker, P::Triangle}, 80),
        arrangement("forest-morning (1).ogg", 88, 0.5, voice(CLARINET, 80, 100, 58, 60),
                    voice(VIBRAPHONE, 52, 80, 78, 70), NONE, voice(NYLON_GUITAR, 56, 92, 72, 50), A::Strum,
                    NONE, bass, B::Walking, {P::SoftKit}, 70)}},
      {{"hedgehog-walk", 72, Meter::FourFour, TuneStyle::Gentle},
       {arrangement("hedgehog-walk.ogg", 100, 0, voice(MARIMBA, 90, 100, 60, 50), NONE,
                    voice(BASSOON, 62, 84, 48, 50), voice(PIZZICATO, 60, 88, 76, 50), A::Pizzicato, NONE,
                    bass, B::Walking, {P::TickTock}),
        arrangement("hedgehog-walk (1).ogg", 92, 0.6, voice(PIANO, 76, 100, 60, 50),
                    voice(GLOCKENSPIEL, 46, 70, 80, 60), NONE, voice(E_PIANO, 50, 84, 70, 50), A::Block, NONE,
                    bass, B::RootFifth, {P::SoftKit}, 70)}},
      {{"brook-song", 74, Meter::SixEight, TuneStyle::Gentle},
       {arrangement("brook-song.ogg", 62, 0, voice(FLUTE, 82, 100, 60, 75), NONE,
                    voice(CLARINET, 54, 76, 48, 70), voice(HARP, 60, 92, 74, 75), A::Rising,
                    voice(SLOW_STRINGS, 38, 60, 64, 80), bass, B::RootFifth, {P::Triangle}, 80),
        arrangement("brook-song (1).ogg", 68, 0, voice(MUSIC_BOX, 88, 100, 60, 70), NONE,
                    voice(STRINGS, 48, 70, 50, 70), voice(NYLON_GUITAR, 56, 90, 74, 60), A::Alberti, NONE,
                    bass, B::RootFifth, {P::Shaker}, 70)}},
      {{"squirrel-dance", 69, Meter::FourFour, TuneStyle::Gentle},
       {arrangement("squirrel-dance.ogg", 116, 0, voice(XYLOPHONE, 84, 100, 60, 50),
                    voice(FLUTE, 54, 76, 74, 60), NONE, voice(PIZZICATO, 62, 90, 70, 50), A::Pizzicato, NONE,
                    bass, B::Bounce, {P::Tambourine}),
        arrangement("squirrel-dance (1).ogg", 108, 0.55, voice(STEEL_DRUMS, 80, 100, 60, 50),
                    voice(MARIMBA, 54, 80, 76, 50, -1), NONE, voice(NYLON_GUITAR, 52, 90, 70, 50), A::Strum,
                    NONE, bass, B::Walking, {P::SoftKit}, 75)}},
      {{"meadow-theme", 74, Meter::FourFour, TuneStyle::Gentle, 60},
       {arrangement("meadow-theme.ogg", 84, 0, voice(FLUTE, 84, 100, 60, 80), voice(CELESTA, 56, 80, 76, 80),
                    voice(STRINGS, 52, 76, 48, 80), voice(HARP, 58, 92, 72, 80), A::Rising,
                    voice(VOICE_OOHS, 36, 60, 64, 90), voice(ACOUSTIC_BASS, 74, 96, 64, 40), B::RootFifth,
                    {P::Triangle}, 70)}},
      {{"owl-lullaby", 65, Meter::ThreeFour, TuneStyle::Lullaby},
       {arrangement("owl-lullaby.ogg", 76, 0, voice(MUSIC_BOX, 80, 100, 60, 80), NONE,
                    voice(SLOW_STRINGS, 46, 72, 50, 80), voice(HARP, 50, 88, 74, 80), A::Alberti,
                    voice(WARM_PAD, 30, 52, 64, 80), voice(ACOUSTIC_BASS, 64, 90, 64, 40), B::Long, {}),
        arrangement("owl-lullaby (1).ogg", 70, 0, voice(CELESTA, 78, 100, 60, 80), NONE,
                    voice(FLUTE, 50, 72, 50, 80), voice(PIANO, 46, 86, 70, 70), A::Alberti, NONE,
                    voice(ACOUSTIC_BASS, 60, 88, 64, 40), B::Long, {})}},
      {{"berry-picking", 70, Meter::FourFour, TuneStyle::Gentle},
       {arrangement("berry-picking.ogg", 108, 0, voice(VIBRAPHONE, 84, 100, 60, 60), NONE,
                    voice(RECORDER, 54, 74, 48, 60), voice(NYLON_GUITAR, 54, 90, 72, 50), A::Strum, NONE,
                    bass, B::RootFifth, {P::Shaker}, 85),
        arrangement("berry-picking (1).ogg", 100, 0, voice(KALIMBA, 88, 100, 60, 60), NONE,
                    voice(CLARINET, 54, 76, 48, 60), voice(MARIMBA, 54, 88, 74, 50), A::Alberti, NONE, bass,
                    B::Bounce, {P::TickTock}, 90)}},
      {{"rainy-leaves", 75, Meter::FourFour, TuneStyle::Gentle},
       {arrangement("rainy-leaves.ogg", 90, 0, voice(PIZZICATO, 88, 100, 60, 60, 0, 0.6),
                    voice(CELESTA, 56, 78, 78, 70), voice(CLARINET, 52, 76, 48, 60),
                    voice(MARIMBA, 50, 86, 72, 50), A::Alberti, voice(STRINGS, 36, 62, 64, 80), bass,
                    B::RootFifth, {P::Shaker}, 70),
        arrangement("rainy-leaves (1).ogg", 84, 0, voice(PIANO, 74, 100, 60, 60),
                    voice(GLOCKENSPIEL, 44, 68, 78, 70), voice(SLOW_STRINGS, 46, 72, 50, 70),
                    voice(HARP, 50, 88, 72, 70), A::Rising, NONE, voice(ACOUSTIC_BASS, 70, 92, 64, 40),
                    B::Long, {P::Triangle}, 80)}},
      {{"sunny-glade", 72, Meter::FourFour, TuneStyle::Gentle},
       {arrangement("sunny-glade.ogg", 104, 0, voice(RECORDER, 84, 100, 60, 60),
                    voice(GLOCKENSPIEL, 46, 70, 78, 60), NONE, voice(STEEL_GUITAR, 52, 88, 70, 50), A::Strum,
                    NONE, bass, B::RootFifth, {P::Tambourine}, 90),
        arrangement("sunny-glade (1).ogg", 112, 0, voice(OCARINA, 84, 100, 60, 60),
                    voice(MARIMBA, 54, 80, 76, 50, -1), voice(FRENCH_HORN, 50, 72, 48, 60),
                    voice(PIZZICATO, 56, 88, 72, 50), A::Pizzicato, NONE, bass, B::Bounce,
                    {P::Shaker, P::Triangle}, 80)}},
      {{"little-fox", 64, Meter::SixEight, TuneStyle::Gentle},
       {arrangement("little-fox.ogg", 70, 0, voice(CLARINET, 84, 100, 60, 60), NONE,
                    voice(BASSOON, 56, 80, 48, 50), voice(PIZZICATO, 58, 88, 74, 50), A::Block, NONE, bass,
                    B::RootFifth, {P::TickTock}, 90),
        arrangement("little-fox (1).ogg", 76, 0, voice(OBOE, 78, 96, 60, 60),
                    voice(XYLOPHONE, 46, 70, 78, 50, 1), NONE, voice(HARP, 54, 88, 70, 60), A::Alberti, NONE,
                    bass, B::RootFifth, {P::Shaker}, 80)}},
      {{"mushroom-march", 70, Meter::FourFour, TuneStyle::Gentle},
       {arrangement("mushroom-march.ogg", 112, 0, voice(CLARINET, 84, 100, 60, 50),
                    voice(GLOCKENSPIEL, 48, 70, 78, 60), voice(FRENCH_HORN, 50, 72, 48, 60),
                    voice(PIZZICATO, 56, 88, 72, 50), A::Block, NONE, voice(TUBA, 76, 92, 64, 40),
                    B::RootFifth, {P::March}, 80),
        arrangement("mushroom-march (1).ogg", 104, 0, voice(XYLOPHONE, 84, 100, 60, 50),
                    voice(PICCOLO, 46, 66, 78, 60), voice(BASSOON, 52, 78, 48, 50),
                    voice(PIANO, 50, 84, 70, 50), A::Block, NONE, bass, B::RootFifth, {P::March, P::Triangle},
                    70)}},
      {{"butterfly-waltz", 69, Meter::ThreeFour, TuneStyle::Gentle},
       {arrangement("butterfly-waltz.ogg", 132, 0, voice(FLUTE, 82, 100, 60, 75),
                    voice(CELESTA, 52, 76, 78, 75), voice(STRINGS, 46, 72, 48, 75),
                    voice(PIZZICATO, 54, 86, 72, 60), A::Block, voice(SLOW_STRINGS, 34, 58, 64, 80), bass,
                    B::RootFifth, {P::Waltz}, 80)}},
      {{"dragonfly-hop", 74, Meter::FourFour, TuneStyle::Gentle},
       {arrangement("dragonfly-hop.ogg", 120, 0, voice(MARIMBA, 86, 100, 60, 50),
                    voice(XYLOPHONE, 48, 70, 78, 50), voice(CLARINET, 50, 74, 48, 50),
                    voice(PIZZICATO, 56, 88, 72, 50), A::Pizzicato, NONE, bass, B::Bounce,
                    {P::Shaker, P::Triangle}, 85)}},
  };
}

// Unlike a title, each entry has exactly one song. All of them are in 4/4 with the Dance style,
// which makes TuneComposer draw from its dance rhythms and dance cadences. The tune names differ
// from those in titles, so hedgehog-funk has its own seed and is no remix of hedgehog-walk.
std::vector<DiscoEntry> SongCatalog::disco() {
  // Each title and badge with its English, as the app shows them in either language.
  auto song = [](const char* file, const char* title, const char* title_en, const char* badge,
                 const char* badge_en, const char* color, int bpm, Voice lead,
                 std::optional<Voice> lead_double, Voice stabs, DiscoStabs stab_style, Voice pad, Voice bass,
                 DiscoBass bass_style) {
    // File, titles, badges and colour are six strings in a row, so the compiler can't notice two
    // in the wrong order. Only the lead doubling may be absent; stabs, pad and bass are required.
    DiscoSong s;
    s.file = file;
    s.title = title;
    s.title_en = title_en;
    s.badge = badge;
    s.badge_en = badge_en;
    s.color = color;
    s.bpm = bpm;
    s.lead = lead;
    s.lead_double = lead_double;
    s.stabs = stabs;
    s.stab_style = stab_style;
    s.pad = pad;
    s.bass = bass;
    s.bass_style = bass_style;
    return s;
  };
  // The tune name and the file name are written separately and must be kept in step by hand. In
  // these rows the doubling is quieter than the lead, 52 against 92 in forest-disco, and the stabs
  // have a legato of 0.5 or 0.6 against the default 0.92.
  return {
      {{"forest-disco", 67, Meter::FourFour, TuneStyle::Dance},
       song("forest-disco.ogg", "Лесное диско", "Forest Disco", "Хит", "Hit", "#f0b84e", 118,
            voice(SYNTH_BRASS, 92, 100, 60, 40), voice(SQUARE_LEAD, 52, 70, 76, 40, 1, 0.8),
            voice(E_PIANO, 72, 86, 70, 30, 0, 0.6), DiscoStabs::Offbeats, voice(STRINGS, 50, 70, 64, 50),
            voice(SYNTH_BASS_1, 110, 112, 64, 10), DiscoBass::Octave)},
      {{"bunny-hop", 72, Meter::FourFour, TuneStyle::Dance},
       song("bunny-hop.ogg", "Прыг-скок, зайчик", "Hop, Bunny, Hop!", "Прыжки", "Hops", "#65c5b0", 124,
            voice(STEEL_DRUMS, 94, 100, 60, 40), voice(MARIMBA, 60, 78, 76, 40),
            voice(CLAVINET, 66, 84, 72, 20, 0, 0.6), DiscoStabs::Backbeat, voice(WARM_PAD, 44, 66, 64, 50),
            voice(SYNTH_BASS_2, 110, 112, 64, 10), DiscoBass::Pump)},
      {{"hedgehog-funk", 65, Meter::FourFour, TuneStyle::Dance},
       song("hedgehog-funk.ogg", "Ёжик танцует", "The Hedgehog Dance", "Фанк", "Funk", "#e182a5", 108,
            voice(BRASS, 88, 100, 60, 40), voice(FLUTE, 52, 70, 76, 50, 1),
            voice(CLAVINET, 70, 86, 70, 20, 0, 0.5), DiscoStabs::Syncopated, voice(STRINGS, 46, 66, 64, 50),
            voice(FINGER_BASS, 112, 116, 64, 10), DiscoBass::Funk)},
      {{"squirrel-boogie", 74, Meter::FourFour, TuneStyle::Dance},
       song("squirrel-boogie.ogg", "Беличий буги", "Squirrel Boogie", "Буги", "Boogie", "#72a4d8", 114,
            voice(XYLOPHONE, 92, 100, 60, 40), voice(TRUMPET, 54, 70, 76, 40, -1),
            voice(PIANO, 70, 86, 70, 30, 1, 0.6), DiscoStabs::Backbeat, voice(STRINGS, 40, 62, 64, 50, 1),
            voice(FINGER_BASS, 112, 116, 64, 10), DiscoBass::Boogie)},
      {{"owl-party", 69, Meter::FourFour, TuneStyle::Dance},
       song("owl-party.ogg", "Совиная вечеринка", "Owl Party", "Огоньки", "Twinkly Lights", "#a88bd0", 102,
            voice(SQUARE_LEAD, 80, 92, 60, 50, 0, 0.85), voice(VIBRAPHONE, 60, 80, 76, 50),
            voice(E_PIANO, 64, 86, 70, 30, 0, 0.6), DiscoStabs::Offbeats, voice(WARM_PAD, 52, 70, 64, 60),
            voice(SYNTH_BASS_1, 110, 112, 64, 10), DiscoBass::Octave)},
      {{"fox-round", 70, Meter::FourFour, TuneStyle::Dance},
       song("fox-round.ogg", "Лисичкин хоровод", "Little Fox's Ring Dance", "Хоровод", "Ring Dance",
            "#78a94f", 126, voice(CALLIOPE, 82, 96, 60, 40, 0, 0.85), voice(GLOCKENSPIEL, 50, 70, 76, 50),
            voice(BRASS, 66, 80, 70, 30, 0, 0.6), DiscoStabs::Syncopated, voice(STRINGS, 44, 64, 64, 50),
            voice(SYNTH_BASS_2, 110, 112, 64, 10), DiscoBass::Boogie)},
  };
}
