// frondel-render on a leaf that would walk for minutes: it ends at the generation's walk
// budget, says so in a warning that names the budget, and still writes the leaf so far.
#include "RenderTool.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The shipped palmate leaf with its lobe level (id 1) as its own sub level and a tooth count
// relative to strength, so the margins of weak lobes stretch ever further.
std::string SelfReferencingLobes() {
    std::string text = ReadFileBytes(std::string(FRONDEL_ASSETS_DIR) + "/examples/palmate-lobes.xml");
    std::size_t lobe = text.find("<id>1</id>");
    std::size_t relative = text.find("<relativemarginrepeat>0<", lobe);
    std::size_t substems = text.find("<substems>", lobe);
    if (lobe == std::string::npos || relative == std::string::npos ||
        substems == std::string::npos)
        return "";
    text.replace(relative, 24, "<relativemarginrepeat>1<");
    text.insert(substems + 10, "<substem>1</substem>");
    return text;
}

TEST(RenderBudget, ASlowLeafEndsAtTheNamedBudgetAndIsStillWritten) {
    ScratchFolder scratch;
    std::string leafText = SelfReferencingLobes();
    ASSERT_FALSE(leafText.empty()) << "the asset leaf changed shape";
    std::string leaf = scratch.Write("lobes.xml", leafText);
    ProgramResult run =
        RunRender({"--seed", "1", "--svg", scratch / "l.svg", "--stats", leaf}, kRunLimit);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("growth stopped at the outline length limit"), std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("\"truncated\": true"), std::string::npos) << run.out;
    EXPECT_GT(std::filesystem::file_size(scratch / "l.svg"), 10000u);
}

} // namespace
