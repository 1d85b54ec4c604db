/*
 * Rates the processor by timing a fixed batch of text clean-ups in each physics step. Init arms
 * the test; FixedUpdate then measures one batch per step and averages the samples until
 * DetectingTime has run down. EndTesting turns the average into a score, logs it and hands it to
 * Report.
 */
#include "core/quality/cpu_test.h"

#include <algorithm>
#include <numeric>
// The standard library's regular expressions trip a false uninitialised-use warning in GCC 12.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace game::core {

std::array<std::string, 9> CPUTest::variantsCopy() {
    return {"agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
            "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
            "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct"};
}

const std::string& CPUTest::WorkloadText() {
    // A small sequence file: a header line, then lines of bases.
    static const std::string text =
        ">ONE Homo sapiens alu\n"
        "GGCCGGGCGCGGTGGCTCACGCCTGTAATCCCAGCACTTTGGGAGGCCGAGGCGGGCGGA\n"
        "TCACCTGAGGTCAGGAGTTCGAGACCAGCCTGGCCAACATGGTGAAACCCCGTCTCTACT\n"
        ">TWO IUB ambiguity codes\n"
        "cttBtatcatatgctaKggNcataaaSatgtaaaDcDRtBggDtctttataattcBgtcg\n"
        "tactDtDagcctatttSVHtHttKtgtHMaSattgWaHKHttttagacatWatgtRgaaa\n"
        ">THREE Homo sapiens frequency\n"
        "aacacttcaccaggtatcgtgaaggctcaagattacccagagaacctttgcaatataagaa\n"
        "tatgtatgcagcattaccctaaacaaatatatgtaccctaaaagatttaaaggtaaaacc\n";
    return text;
}

// The result is the cleaned length plus 9, the number of patterns, which are built but not matched
// against the text.
size_t CPUTest::RunWorkload() {
    static const std::regex headersAndBreaks(">.*\n|\n");
    // A header line goes together with its break; a line of bases loses only the break.
    const std::string cleaned = std::regex_replace(WorkloadText(), headersAndBreaks, "");
    const std::array<std::string, 9> variants = variantsCopy();
    return cleaned.size() + variants.size();
}

void CPUTest::Init() {
    t = 0;
    absLeadTime = 0;
    s = 0;
    timer = DetectingTime;
    minLeadTime = 10000;
    maxLeadTime = 0;
    IsEnd = false;
    isInit = true;
    if (!clockMs) clockMs = [] { return static_cast<double>(engine::Time::RealtimeSinceStartup()) * 1000.0; };
}

void CPUTest::EndTesting() {
    // Linear and not clamped here: an average of 10 ms gives 80, 50 ms gives 0 and 75 ms gives
    // -50.
    const float score = static_cast<float>(100 * (1 - absLeadTime / MaxLeadTime));
    engine::Log::Info(fmt::format("CPUTest: {}", score));
    Report(score);
}

void CPUTest::FixedUpdate() {
    if (!isInit || IsEnd) return;
    const double start = clockMs();
    // 100 * 0.27 makes 27 passes, and t is the time of all of them together, in milliseconds.
    const int repeats = static_cast<int>(count * point);
    for (int i = 0; i < repeats; ++i) RunWorkload();
    t = clockMs() - start;
    results.push_back(t);
    minLeadTime = std::min(minLeadTime, t);
    maxLeadTime = std::max(maxLeadTime, t);
    absLeadTime = std::accumulate(results.begin(), results.end(), 0.0) / static_cast<double>(results.size());
    timer -= engine::Time::DeltaTime();
    if (timer <= 0) {
        isInit = false;
        EndTesting();
    }
}

}  // namespace game::core

#pragma GCC diagnostic pop
