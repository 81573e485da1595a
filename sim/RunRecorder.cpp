#include "RunRecorder.h"

void RunRecorder::swingReset(const RunParameters &parameters)
{
    startedFrom = parameters;
    periodTimer.reset();
    swingTimeS = 0;
    ++changes;
}

void RunRecorder::stepped(double stepSeconds, double thetaRad)
{
    swingTimeS += stepSeconds;
    periodTimer.feed(swingTimeS, thetaRad);
    ++changes;
}

void RunRecorder::runStarted()
{
    run.clear();
    clockRunning = true;
    ++runsStarted;
    ++changes;
}

void RunRecorder::sampleTaken(std::uint32_t clockMs, double thetaRad)
{
    run.addSample(clockMs, thetaRad);
    ++changes;
}

void RunRecorder::runStopped()
{
    clockRunning = false;
    ++changes;
}

void RunRecorder::readingTaken(std::uint32_t clockMs)
{
    run.addReading(clockMs, clockRunning);
    ++changes;
}
