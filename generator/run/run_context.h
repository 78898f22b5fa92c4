// One generation run's whole state: its settings, variables, INPUT positions, output file,
// backups and progress. The generation entry makes one for each run, so every run starts fresh
// and nothing of it outlives the run; the statement handlers receive it. While it exists it is
// the active run, which the expression layer (variables, functions) reads through activeRun().
#pragma once

#include "generator/language/variables.h"
#include "generator/run/backups.h"
#include "generator/run/generation_progress.h"
#include "generator/run/output_file.h"
#include "generator/run/run_settings.h"

class RunContext {
public:
    // Becomes the active run; the run that was active before is active again after this one.
    RunContext();
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    bool cancelled() const { return progress.cancelled != 0; }
    void cancel() { progress.cancel(); }

    RunSettings settings;
    GenerationProgress progress;
    RunFiles files;
    OutputFile output;
    VariableTable variables;
    InputPositionStack inputPositions;
    // Run loops in progress: every LOOP pass and INPUT nests one more.
    int nesting = 0;

private:
    RunContext* previous_;
};

// The run in progress, or null between runs.
RunContext* activeRun();
// The run in progress; only code that runs inside a run calls it.
RunContext& currentRun();
