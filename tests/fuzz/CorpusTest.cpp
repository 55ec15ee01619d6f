/*
 * Runs each fuzz target over its folder of kept inputs and fails if one throws.
 */
#include "fuzz/Targets.h"
#include "tests/support/Basics.h"

#include <QDir>

TEST(FuzzCorpus, EveryKeptInputStillPasses)
{
    for (const auto& [name, target] : FuzzTargets())
    {
        const QFileInfoList inputs = QDir(VORN_FUZZ_CORPUS "/" + QString::fromUtf8(name)).entryInfoList(QDir::Files);
        // An empty folder would otherwise pass without testing anything.
        EXPECT_FALSE(inputs.isEmpty()) << name;
        for (const QFileInfo& input : inputs)
            EXPECT_NO_THROW(target(ReadFile(input.filePath()))) << input.filePath().toStdString();
    }
}
