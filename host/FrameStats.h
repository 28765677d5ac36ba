#pragma once
// Frame costs of a host run (--frame-stats): the wall time of every frame the director ran,
// grouped by road step (the frames from one scripted input to the next), reported as mean, 99th
// percentile and worst, with the frame and the road step of the worst.
#include <cstdio>
#include <string>
#include <vector>

class FrameStats {
public:
    // Frames from now on belong to the step named `step` ("start" before the first input).
    void beginStep(const std::string& step);
    void add(long frame, double ms);
    // One line for the whole run, then one per step that ran frames.
    void print(std::FILE* out) const;

    struct Summary {
        size_t frames = 0;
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
    };
    std::vector<std::string> steps_{"start"};
    std::vector<Sample> samples_;
};
