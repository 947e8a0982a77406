// stavoro_videos DIR: paints and scores the looping videos of the studio's other apps, which the
// cross-promotion popup plays, and writes them to DIR as MP4 files.
//
// Every motion and every note repeats exactly once a pass, so that the popup's loop has no seam.

#include "canvas.h"
#include "encoder.h"

#include <cstdio>
#include <numbers>

namespace {

using namespace Videos;

constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;
constexpr int FPS = 24;
constexpr double SECONDS = 4;
// 96 pictures, numbered 0 to 95. Number 96 would equal picture 0, so it is left out and the loop
// does not stutter.
constexpr int FRAMES = static_cast<int>(FPS * SECONDS);
constexpr int SAMPLE_RATE = 44'100;
constexpr float TAU = 2 * std::numbers::pi_v<float>;

/// A plucked note: a few partials under a quick attack and an exponential decay. Written into a ring of
/// one pass, so that a tail that runs past the end is heard at the start of the next pass.
void Pluck(std::vector<float>& stereo, double start, double frequency, float gain, float decay, float pan) {
    const size_t frames = stereo.size() / 2;
    // After 6 / decay seconds the envelope is down to e^-6, about 0.25%. A decay of 5 rings for
    // 1.2 s; one of 2.5 would take 2.4 s and is cut at 2.
    const int length = static_cast<int>(SAMPLE_RATE * std::min(2.0, 6.0 / decay));
    const size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        // The 4 ms rise keeps the start from clicking.
        const float envelope = std::min(1.0f, t / 0.004f) * std::exp(-decay * t);
        const float phase = TAU * static_cast<float>(frequency) * t;
        const float value =
            gain * envelope *
            (std::sin(phase) + 0.35f * std::sin(2 * phase) * std::exp(-3 * t) + 0.12f * std::sin(3 * phase));
        // A 1.2 s note struck at 3.75 s runs 0.95 s past the end of a 4 s pass, and that part is
        // added to the beginning.
        const size_t at = (first + i) % frames;
        // `pan` runs from -1 for left to 1 for right. At 0.3 the left channel gets 0.35 of the
        // note and the right 0.65.
        stereo[at * 2] += value * (1 - pan) * 0.5f;
        stereo[at * 2 + 1] += value * (1 + pan) * 0.5f;
    }
}

/// A soft drum: a falling sine.
void Thump(std::vector<float>& stereo, double start, float gain) {
    const size_t frames = stereo.size() / 2;
    const size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    float phase = 0;
    for (int i = 0; i < SAMPLE_RATE / 4; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        // The pitch falls from 165 Hz towards 55 Hz. Because it changes all the time, the phase is
        // summed sample by sample; multiplying the current frequency by the time would bend the
        // pitch wrongly.
        phase += TAU * (55 + 110 * std::exp(-30 * t)) / SAMPLE_RATE;
        const float value = gain * std::sin(phase) * std::exp(-14 * t);
        const size_t at = (first + i) % frames;
        stereo[at * 2] += value * 0.5f;
        stereo[at * 2 + 1] += value * 0.5f;
    }
}

// Equal temperament: 12 semitones double the frequency, and 3 give C5, about 523 Hz.
double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Runs after all notes are mixed, since overlapping notes can add up beyond full scale. Silence is
// left as it is.
void Normalise(std::vector<float>& stereo, float peak) {
    float loudest = 0;
    for (float value : stereo) loudest = std::max(loudest, std::abs(value));
    if (loudest > 0)
        for (float& value : stereo) value *= peak / loudest;
}

// Pebble Park: a calm puzzle of round pebbles on a board, one lifted and set down each beat.

std::vector<float> PebbleParkTune() {
    std::vector<float> stereo(static_cast<size_t>(SECONDS * SAMPLE_RATE) * 2);
    const int melody[] = {3, 7, 10, 15, 14, 10, 7, 10,
                          3, 7, 12, 10, 8,  7,  5, 7}; // C major pentatonic around C5
    // Sixteen notes a quarter of a second apart fill the four seconds, alternating between left
    // and right.
    for (int i = 0; i < 16; ++i) Pluck(stereo, i * 0.25, Note(melody[i]), 0.5f, 5, (i % 2 ? 0.3f : -0.3f));
    const int bass[] = {-21, -16, -19, -14};
    for (int i = 0; i < 4; ++i) Pluck(stereo, i * 1.0, Note(bass[i]), 0.6f, 2.5f, 0);
    Normalise(stereo, 0.6f);
    return stereo;
}

std::vector<uint8_t> PebbleParkFrame(int index) {
    const float t = static_cast<float>(index) / FPS;
    // Goes from 0 to just under 1. Motion built from whole cycles of `pass` meets its own start; a
    // fractional number of cycles would make the loop jump.
    const float pass = t / static_cast<float>(SECONDS);
    Canvas canvas(WIDTH, HEIGHT);
    canvas.VerticalGradient(Hex(0xBFEBD9), Hex(0xFFF3D6));

    // Drifting leaves behind the board.
    for (int i = 0; i < 6; ++i) {
        // Each leaf crosses a span of 440 pixels once a pass, from -40 to 400. The leaf is 14
        // pixels in half-width, so the jump back happens out of sight.
        const float x = std::fmod(i * 67.0f + pass * (WIDTH + 80), WIDTH + 80.0f) - 40;
        const float y = 60 + i * 23.0f + 10 * std::sin(TAU * (pass + i * 0.17f));
        canvas.Ellipse(x, y, 14, 7, Hex(0x7FCF9A), 0.6f);
    }

    const Rgb colours[] = {Hex(0xED3B3B), Hex(0x3399FF), Hex(0xFFD926), Hex(0x994DE6), Hex(0x1A994D)};
    constexpr int COLUMNS = 4, ROWS = 5;
    // LEFT and TOP are the centre of the first cell, not its corner: (360 - 288) / 2 + 36 = 72.
    constexpr float CELL = 72, LEFT = (WIDTH - COLUMNS * CELL) / 2 + CELL / 2, TOP = 150;
    canvas.RoundedRect(WIDTH / 2.0f, TOP + (ROWS - 1) * CELL / 2, COLUMNS * CELL / 2 + 14,
                       ROWS * CELL / 2 + 14, 28, Hex(0x8A6A4F));
    // Slightly smaller and 4 pixels higher than the panel beneath, which stays visible as a rim,
    // thicker at the bottom.
    canvas.RoundedRect(WIDTH / 2.0f, TOP + (ROWS - 1) * CELL / 2 - 4, COLUMNS * CELL / 2 + 8,
                       ROWS * CELL / 2 + 6, 24, Hex(0xE8D3B0));

    // Eight beats fill the pass, so the count is back at 0 when the loop restarts.
    const int beat = static_cast<int>(t * 2) % 8; // two lifts a second
    const float beatPhase = std::fmod(t * 2, 1.0f);
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            const float cx = LEFT + column * CELL, cy = TOP + row * CELL;
            canvas.RoundedRect(cx, cy, CELL / 2 - 5, CELL / 2 - 5, 14, Hex(0xF7EAD2));
            const int cell = row * COLUMNS + column;
            // One step right or one row down moves the colour index by 3 modulo 5, so no colour
            // repeats within a row or a column.
            const Rgb colour = colours[(cell * 3 + row) % 5];
            // The lifted pebble rises on an arc and settles back, with a ring where it lands.
            const bool lifted = cell == (beat * 5 + 2) % (COLUMNS * ROWS);
            // Zero at both ends of the beat and 34 pixels in the middle, so the pebble is back in
            // its cell when the next one lifts.
            const float lift = lifted ? std::sin(std::numbers::pi_v<float> * beatPhase) * 34 : 0;
            // Above 1 on the way up and below 1 on the way down: the pebble stretches, then
            // flattens. Width is divided by what height is multiplied by, so its area stays the
            // same.
            const float squash = lifted ? 1 + 0.12f * std::sin(TAU * beatPhase) : 1;
            // The shadow stays on the board and shrinks as the pebble rises, from 20 to about 13
            // pixels in half-width.
            canvas.Ellipse(cx, cy + 20, 20 - lift * 0.2f, 6, Hex(0x6B5138), 0.35f);
            canvas.Ellipse(cx, cy - lift, 24 / squash, 22 * squash, Mix(colour, Hex(0x000000), 0.35f));
            canvas.Ellipse(cx, cy - lift - 2, 22 / squash, 20 * squash, colour);
            canvas.Ellipse(cx - 7, cy - lift - 9, 7, 4, Mix(colour, Hex(0xFFFFFF), 0.7f), 0.9f);
            if (lifted && beatPhase > 0.75f) {
                // Runs from 0 to 1 over the last quarter of the beat, while the six dots move
                // outwards from 26 towards 44 pixels, shrink and fade.
                const float ring = (beatPhase - 0.75f) / 0.25f;
                for (int k = 0; k < 6; ++k) {
                    const float angle = TAU * k / 6;
                    canvas.Circle(cx + std::cos(angle) * (26 + 18 * ring),
                                  cy + std::sin(angle) * (26 + 18 * ring), 4 * (1 - ring) + 1, Hex(0xFFFFFF),
                                  1 - ring);
                }
            }
        }

    // The tray at the bottom, where three alike roll along.
    canvas.RoundedRect(WIDTH / 2.0f, 560, 150, 36, 30, Hex(0x8A6A4F));
    canvas.RoundedRect(WIDTH / 2.0f, 556, 144, 30, 26, Hex(0xF7EAD2));
    for (int i = 0; i < 3; ++i) {
        // Four full sways a pass, each pebble a fifth of a cycle ahead of the one to its left.
        const float x = 90 + i * 90 + 6 * std::sin(TAU * (pass * 4 + i * 0.2f));
        // All three change colour together once a second, going through the first four colours and
        // starting again with the loop.
        const Rgb colour = colours[(static_cast<int>(pass * 4)) % 5];
        canvas.Circle(x, 556, 20, Mix(colour, Hex(0x000000), 0.35f));
        canvas.Circle(x, 554, 18, colour);
        canvas.Ellipse(x - 6, 547, 6, 3.5f, Mix(colour, Hex(0xFFFFFF), 0.7f));
    }
    return canvas.ToRgb24();
}

// Kite Cup: a race of kites over green hills, under moving clouds.

std::vector<float> KiteCupTune() {
    std::vector<float> stereo(static_cast<size_t>(SECONDS * SAMPLE_RATE) * 2);
    const int melody[] = {7, 11, 14, 19, 18, 14, 11, 14, 9, 12, 16, 21, 19, 16, 14, 12};
    for (int i = 0; i < 16; ++i) Pluck(stereo, i * 0.25, Note(melody[i]), 0.45f, 7, (i % 2 ? -0.4f : 0.4f));
    // A drum every half second, with the first of each pair stronger.
    for (int i = 0; i < 8; ++i) Thump(stereo, i * 0.5, i % 2 ? 0.35f : 0.6f);
    const int bass[] = {-14, -14, -17, -12};
    for (int i = 0; i < 4; ++i) Pluck(stereo, i * 1.0, Note(bass[i]), 0.5f, 3, 0);
    Normalise(stereo, 0.6f);
    return stereo;
}

// Paints back to front: the tail, a dark full-size body, a smaller coloured one, the stripe and
// the spars. `pass` drives the tail, and `seed` shifts its wave so that several kites do not move
// alike.
void Kite(Canvas& canvas, float cx, float cy, float tilt, float size, Rgb colour, Rgb stripe, float pass,
          float seed) {
    const float c = std::cos(tilt), s = std::sin(tilt);
    // Turns a point given relative to the kite's centre by `tilt` and moves it into place. As y
    // points down, a positive tilt turns clockwise.
    auto at = [&](float x, float y, float& ox, float& oy) {
        ox = cx + x * c - y * s;
        oy = cy + x * s + y * c;
    };
    float xs[4], ys[4];
    at(0, -size * 1.2f, xs[0], ys[0]);
    at(size * 0.8f, 0, xs[1], ys[1]);
    at(0, size * 1.5f, xs[2], ys[2]);
    at(-size * 0.8f, 0, xs[3], ys[3]);
    // The tail: bows that wave along it.
    float tx = xs[2], ty = ys[2];
    for (int k = 1; k <= 6; ++k) {
        // The sway grows by 5 pixels a bow, from 5 at the first to 30 at the sixth, and `pass * 2`
        // makes two whole waves a pass. The tail hangs straight down from the lower tip, whatever
        // the tilt.
        const float nx = xs[2] + std::sin(TAU * (pass * 2 + k * 0.12f + seed)) * 10 * k * 0.5f;
        const float ny = ys[2] + k * 16;
        canvas.Line(tx, ty, nx, ny, 3, Hex(0x4A4A60));
        canvas.Ellipse(nx, ny, 7, 4, k % 2 ? stripe : colour);
        tx = nx;
        ty = ny;
    }
    canvas.Quad(xs, ys, Mix(colour, Hex(0x000000), 0.3f));
    float inner[4], innerY[4];
    for (int i = 0; i < 4; ++i) {
        // Shrunk to 86% about the centre, so the dark body shows around it as an outline.
        inner[i] = cx + (xs[i] - cx) * 0.86f;
        innerY[i] = cy + (ys[i] - cy) * 0.86f;
    }
    canvas.Quad(inner, innerY, colour);
    // The corners are the top, the right tip and two points on the cross spar, a fifth of the way
    // to either side. They go around the shape in order, as Quad needs.
    float band[4] = {inner[0], inner[1], cx + (inner[1] - cx) * 0.2f, cx + (inner[3] - cx) * 0.2f};
    float bandY[4] = {innerY[0], innerY[1], cy + (innerY[1] - cy) * 0.2f, cy + (innerY[3] - cy) * 0.2f};
    canvas.Quad(band, bandY, stripe);
    canvas.Line(xs[0], ys[0], xs[2], ys[2], 2, Hex(0xFFFFFF), 0.7f);
    canvas.Line(xs[1], ys[1], xs[3], ys[3], 2, Hex(0xFFFFFF), 0.7f);
}

std::vector<uint8_t> KiteCupFrame(int index) {
    const float t = static_cast<float>(index) / FPS;
    const float pass = t / static_cast<float>(SECONDS);
    Canvas canvas(WIDTH, HEIGHT);
    canvas.VerticalGradient(Hex(0x4FA8F0), Hex(0xCDEBFF));
    canvas.Circle(292, 92, 44, Hex(0xFFE680), 0.35f);
    canvas.Circle(292, 92, 32, Hex(0xFFE066));

    for (int i = 0; i < 4; ++i) {
        const float span = WIDTH + 160.0f;
        // Clouds drift left, one full span of 520 pixels a pass. They wrap between 440 and -80,
        // and as a cloud reaches 46 pixels to either side, it is off the picture when it jumps.
        const float x = std::fmod(i * span / 4 + (1 - pass) * span, span) - 80;
        const float y = 150 + (i % 2) * 90 + i * 12.0f;
        for (int k = 0; k < 3; ++k)
            canvas.Circle(x - 24 + k * 24, y - (k == 1 ? 12 : 0), k == 1 ? 30 : 22, Hex(0xFFFFFF), 0.92f);
    }

    // Hills, back to front.
    canvas.Ellipse(80, 700, 260, 200, Hex(0x7CC96B));
    // The hills' centres lie below the bottom edge at 640, so the picture shows just their crowns.
    canvas.Ellipse(330, 720, 240, 190, Hex(0x6DBB5C));
    canvas.Ellipse(180, 780, 320, 190, Hex(0x5DAE4C));
    // Pennants along the finish line sway with the wind.
    for (int i = 0; i < 7; ++i) {
        const float x = 30 + i * 50.0f;
        const float y = 560 + 6 * std::sin(TAU * (pass * 2 + i * 0.1f));
        // Nearly a triangle: 28 pixels wide at the top and 2 at the bottom.
        const float xs[4] = {x - 14, x + 14, x + 2, x};
        const float ys[4] = {y, y, y + 28, y + 28};
        canvas.Quad(xs, ys, i % 2 ? Hex(0xED3B3B) : Hex(0xFFFFFF));
    }
    // Drawn after the pennants, so the cord runs across their upper edges.
    canvas.Line(0, 560, WIDTH, 560, 3, Hex(0x3D3D52));

    const Rgb colours[][2] = {
        {Hex(0xED3B3B), Hex(0xFFD926)}, {Hex(0x994DE6), Hex(0xFF8CC7)}, {Hex(0xFF8C1A), Hex(0x3399FF)}};
    for (int i = 0; i < 3; ++i) {
        // The kites fly the same path a third of a pass apart.
        const float phase = pass + i / 3.0f;
        const float cx = 70 + i * 110 + 22 * std::sin(TAU * phase);
        // Height moves twice as fast as the sideways swing and a quarter cycle ahead, so a kite
        // goes back and forth along a U: lowest in the middle, 80 pixels higher at either end. The
        // middle kite flies 50 pixels above the others.
        const float cy = 300 + 40 * std::sin(TAU * (phase * 2 + 0.25f)) - (i == 1 ? 50 : 0);
        const float tilt = 0.25f * std::sin(TAU * (phase * 2));
        // The string to the hill, where the flyer stands.
        canvas.Line(cx, cy + 36, 90 + i * 90, 640, 1.5f, Hex(0xFFFFFF), 0.8f);
        // Painted after its string, whose upper end, 36 pixels below the centre, is hidden by a
        // body that reaches down 45.
        Kite(canvas, cx, cy, tilt, 30, colours[i][0], colours[i][1], pass, i * 0.3f);
    }
    return canvas.ToRgb24();
}

} // namespace

// Returns 2 for wrong usage, 1 when a video fails and 0 when both are written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stavoro_videos DIR\n");
        return 2;
    }
    const std::string folder = argv[1];
    struct App {
        const char* file;
        std::vector<uint8_t> (*frame)(int);
        std::vector<float> (*tune)();
    };
    const App apps[] = {{"pebble_park.mp4", PebbleParkFrame, PebbleParkTune},
                        {"kite_cup.mp4", KiteCupFrame, KiteCupTune}};
    try {
        for (const App& app : apps) {
            // The values follow the order of Movie's fields. The tune is made once, here, while
            // pictures are painted one at a time as Encode asks for them, so a whole film of raw
            // frames is never held.
            Movie movie{WIDTH, HEIGHT, FPS, FRAMES, SAMPLE_RATE, app.frame, app.tune()};
            Encode(movie, folder + "/" + app.file);
            // Printed after Encode returns, so a listed path is a finished file. The first failure
            // ends the run, and later videos are not attempted.
            std::printf("%s/%s\n", folder.c_str(), app.file);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "stavoro_videos: %s\n", failure.what());
        return 1;
    }
    return 0;
}
