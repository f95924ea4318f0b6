// bareclock [runs]: starts a bare SDL2 program afresh `runs` times (5 by default), each time
// in a new process, and prints how many milliseconds passed from the start of the process
// (just before it is executed) to the end of its first buffer swap. The program opens a
// 1280 x 720 window with an OpenGL 3.3 core context, clears it, swaps and exits: the least
// any windowed OpenGL program on this machine takes, which the game's start is held to.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "tools/clockrun/FreshRun.h"

namespace {
constexpr const char* kStartVariable = "BARECLOCK_T0_NS";
constexpr unsigned kColorBufferBit = 0x00004000;  // GL_COLOR_BUFFER_BIT

// The measured run, in the freshly executed process; prints the milliseconds since `startNs`.
int Measure(std::int64_t startNs) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("bareclock", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    // The two calls are fetched by hand so that nothing but SDL is linked.
    using ClearColor = void (*)(float, float, float, float);
    using Clear = void (*)(unsigned);
    auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    if (!clearColor || !clear) return 1;
    clearColor(0.0f, 0.0f, 0.0f, 1.0f);
    clear(kColorBufferBit);
    SDL_GL_SwapWindow(window);
    const std::int64_t shownNs = clockrun::NowNs();
    std::printf("%.1f\n", static_cast<double>(shownNs - startNs) / 1e6);
    std::fflush(stdout);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (const char* t0 = std::getenv(kStartVariable)) return Measure(std::atoll(t0));

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const std::optional<std::string> out = clockrun::RunFresh(argv, kStartVariable);
        double total = 0;
        if (!out || std::sscanf(out->c_str(), "%lf", &total) != 1) {
            std::fprintf(stderr, "bareclock: run %d did not swap a frame\n", i + 1);
            return 1;
        }
        times.push_back(total);
        std::printf("run %d: %.1f ms\n", i + 1, total);
    }
    std::sort(times.begin(), times.end());
    std::printf("first swap after %.1f ms (median of %d runs, %.1f to %.1f)\n", times[times.size() / 2], runs,
                times.front(), times.back());
    return 0;
}
