// A song in our note format, read from text:
//   tempo 104                      beats a minute; a step is a sixteenth note
//   reverb 0.6 0.4 0.25            room size, damping, wet level
//   instrument lead wave=pulse ... (see Instrument)
//   pattern A 4                    a pattern of 4 bars (16 steps each); its lines follow:
//   lead: E5/2 G5/2 A5/4 r/4 ...   notes (C4 = middle C) or r, "/n" = steps (kept until
//                                  changed); "!" after a note accents it, "?" softens it
//   chords pad: C/16 Am7/16 ...    chords played by the instrument's style (pad or arp)
//   drums kick: x...x...x...x...   one character a step: x hit, X accent, o soft
//   song A A B A                   the order of the patterns; the song loops
// "|" may separate bars anywhere; "#" at the start of a word starts a comment.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "Instrument.h"

struct ScoreNote {
    std::string instrument;
    int step = 0;      // from the start of the song
    int length = 1;    // in steps
    float frequency = 0;
    float velocity = 0.8f;
};

class Score {
public:
    // Throws std::runtime_error naming the line of any malformed statement.
    static Score Parse(const std::string& text, const std::string& name);
    static Score Load(const std::string& path);
    // Middle C is "C4"; accepts sharps and flats ("F#3", "Bb2").
    static float NoteFrequency(const std::string& pitch);

    float tempo = 120;
    float reverbSize = 0.5f, reverbDamp = 0.4f, reverbMix = 0.2f;
    std::map<std::string, Instrument> instruments;
    std::vector<ScoreNote> notes;  // the whole song, once through
    int totalSteps = 0;

    float StepSeconds() const { return 60.0f / tempo / 4.0f; }
    float LengthSeconds() const { return totalSteps * StepSeconds(); }
};
