/*
 * Keeps one sample per frame in the order the frames ran and turns them into a text report at the
 * end. A sample stores the index of its step and a name the index of its sample, so the three
 * vectors only grow: removing or reordering entries would make these indices point at the wrong
 * ones. Adding a frame and naming one both act on the newest entry, so a step is opened before its
 * frames and a frame is named right after it is added. The report works out its figures from the
 * samples, once for the run and once per step.
 */
#include "FrameStats.h"

#include <algorithm>
#include <cmath>

namespace {

std::string fixed(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", ms);
    return text;
}

} // namespace

void FrameStats::beginStep(const std::string& step) { steps_.push_back(step); }

void FrameStats::add(long frame, double ms, bool answered, unsigned long nodesMade) {
    // steps_ begins with "start", so the index is valid even before the first beginStep; those
    // frames count as step 0.
    samples_.push_back({frame, ms, steps_.size() - 1, answered, nodesMade});
}

void FrameStats::name(const std::string& what) {
    if (!samples_.empty()) named_.push_back({samples_.size() - 1, what});
}

std::string FrameStats::namesOf(size_t sample) const {
    std::string names;
    for (const Named& n : named_) {
        if (n.sample != sample) continue;
        if (!names.empty()) names += "; ";
        names += n.what;
    }
    return names;
}

std::string FrameStats::describe(const Sample& sample) const {
    return std::string(sample.answered ? " (a reply while the fast run waited)" : "") + ", " + fixed(sample.ms) +
           " ms, step " + steps_[sample.step];
}

void FrameStats::printSlow(std::FILE* out) const {
    std::vector<size_t> slow;
    for (size_t i = 0; i < samples_.size(); ++i)
        if (samples_[i].ms > kSlowMs) slow.push_back(i);
    if (slow.empty()) return;
    // Indices are sorted rather than samples, because namesOf needs the position. Equal times stay
    // in the order they ran.
    std::stable_sort(slow.begin(), slow.end(), [this](size_t a, size_t b) { return samples_[a].ms > samples_[b].ms; });
    const size_t listed = std::min(slow.size(), kSlowListed);
    std::fprintf(out, "frame stats: %zu frames over %.1f ms%s\n", slow.size(), kSlowMs,
                 listed < slow.size() ? ", the slowest listed" : "");
    for (size_t i = 0; i < listed; ++i) {
        const Sample& sample = samples_[slow[i]];
        const std::string names = namesOf(slow[i]);
        std::fprintf(out, "frame stats: over %.1f ms: frame %ld%s, %lu nodes made%s%s\n", kSlowMs, sample.frame,
                     describe(sample).c_str(), sample.nodesMade, names.empty() ? "" : ": ", names.c_str());
    }
}

FrameStats::Summary FrameStats::summary(int step) const {
    Summary s;
    std::vector<double> ms;
    double total = 0;
    for (const Sample& sample : samples_) {
        if (step >= 0 && sample.step != static_cast<size_t>(step)) continue;
        ms.push_back(sample.ms);
        total += sample.ms;
        if (sample.answered) ++s.answered;
        // The test of worstFrame takes the first sample even at 0 ms; after that only a longer
        // frame replaces it, so the earliest of equals stays.
        if (sample.ms > s.worst || s.worstFrame < 0) {
            s.worst = sample.ms;
            s.worstFrame = sample.frame;
        }
    }
    s.frames = ms.size();
    if (ms.empty()) return s;
    s.mean = total / static_cast<double>(ms.size());
    // The nearest-rank 99th percentile.
    const size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(ms.size())));
    // For 150 samples the rank is ceil(148.5) = 149, so index 148; for one sample it is 1, so
    // index 0. The empty case has returned above, or rank - 1 would wrap.
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(rank - 1), ms.end());
    s.p99 = ms[rank - 1];
    return s;
}

void FrameStats::print(std::FILE* out) const {
    const Summary all = summary();
    if (all.frames == 0) {
        std::fprintf(out, "frame stats: no frame ran\n");
        return;
    }
    std::string worstStep;
    for (size_t i = 0; i < samples_.size(); ++i) {
        // Comparing doubles exactly works here because all.worst was copied from a sample. If
        // several samples match, the last one gives the step and names.
        if (samples_[i].frame != all.worstFrame || samples_[i].ms != all.worst) continue;
        worstStep = steps_[samples_[i].step];
        const std::string names = namesOf(i);
        if (!names.empty()) worstStep += ", " + names;
    }
    std::fprintf(out,
                 "frame stats: %zu frames (%zu of them handled replies while the fast run waited), mean %.3f ms, "
                 "p99 %.3f ms, worst %.3f ms at frame %ld (step %s)\n",
                 all.frames, all.answered, all.mean, all.p99, all.worst, all.worstFrame, worstStep.c_str());
    for (const Named& n : named_) {
        const Sample& sample = samples_[n.sample];
        std::fprintf(out, "frame stats: frame %ld%s was %s\n", sample.frame, describe(sample).c_str(), n.what.c_str());
    }
    if (heapPeak_ > 0) {
        std::fprintf(out,
                     "frame stats: heap peak %.1f MB (malloc: the game and the JVM's native code; the JVM's own "
                     "heap is apart)\n",
                     static_cast<double>(heapPeak_) / (1024.0 * 1024.0));
    }
    for (size_t i = 0; i < steps_.size(); ++i) {
        const Summary s = summary(static_cast<int>(i));
        if (s.frames == 0) continue;
        std::fprintf(out, "frame stats: step %s: %zu frames, mean %.3f ms, p99 %.3f ms, worst %.3f ms at frame %ld\n",
                     steps_[i].c_str(), s.frames, s.mean, s.p99, s.worst, s.worstFrame);
    }
    printSlow(out);
}
