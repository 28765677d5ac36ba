#pragma once
// Frame costs of a host run (--frame-stats): the wall time of every frame the director ran,
// grouped by road step (the frames from one scripted input to the next), reported as mean, 99th
// percentile and worst, with the frame and the road step of the worst. A fast run also counts the
// frames of no length that handled replies while it waited for the servers, and every run the
// peak of the game's heap (what malloc holds: the game's and the JVM's native allocations, not
// the JVM's own heap, which it maps apart). Every frame over kSlowMs is listed with the nodes it
// made (a frame that builds a screen makes hundreds) and, when the host knows it, what else ran
// in it (the JVM's first store call), so that a reader sees why it is over.
#include <cstdio>
#include <string>
#include <vector>

class FrameStats {
public:
    // Frames from now on belong to the step named `step` ("start" before the first input).
    void beginStep(const std::string& step);
    // A frame over this many milliseconds is listed on its own.
    static constexpr double kSlowMs = 2.5;
    // At most this many of them are listed, the slowest; the rest are counted.
    static constexpr size_t kSlowListed = 20;

    // `answered`: a frame of no length, run while a fast run waited, that handled a reply.
    // `nodesMade`: the nodes the frame made.
    void add(long frame, double ms, bool answered = false, unsigned long nodesMade = 0);
    // What else ran in the frame added last, shown with it.
    void name(const std::string& what);
    // The bytes malloc holds now; the peak is kept.
    void noteHeap(size_t bytes) { heapPeak_ = bytes > heapPeak_ ? bytes : heapPeak_; }
    size_t heapPeak() const { return heapPeak_; }
    // One line for the whole run, then one per step that ran frames.
    void print(std::FILE* out) const;

    struct Summary {
        size_t frames = 0;
        size_t answered = 0; // of them, frames that handled replies while a fast run waited
        double mean = 0, p99 = 0, worst = 0;
        long worstFrame = -1;
    };
    // Of the frames of one step (`step` < the number of steps) or, with -1, of all.
    Summary summary(int step = -1) const;
    size_t steps() const { return steps_.size(); }

private:
    struct Sample {
        long frame;
        double ms;
        size_t step;
        bool answered;
        unsigned long nodesMade;
    };
    struct Named {
        size_t sample;
        std::string what;
    };
    // The names given to the sample at `sample`, joined.
    std::string namesOf(size_t sample) const;
    // ", 3.000 ms, step NAME", told of a reply handled while the fast run waited.
    std::string describe(const Sample& sample) const;
    void printSlow(std::FILE* out) const;

    std::vector<std::string> steps_{"start"};
    std::vector<Sample> samples_;
    std::vector<Named> named_;
    size_t heapPeak_ = 0;
};
