// The command line: each quality name reaches the host as the scale it stands for.
#include <gtest/gtest.h>

#include "app/Options.h"
#include "platform/SdlHost.h"

TEST(Options, EachQualityNameDrawsAtItsOwnScale) {
    const std::pair<std::vector<std::string>, float> cases[] = {
        {{}, 1.0f},  // none asked: the host starts at best until the saved quality comes
        {{"--quality", "low"}, 0.5f},
        {{"--quality", "medium"}, 0.75f},
        {{"--quality", "high"}, 1.0f},
    };
    for (const auto& [args, scale] : cases) {
        SCOPED_TRACE(args.empty() ? "none" : args[1]);
        Options o;
        std::string err;
        ASSERT_TRUE(parseOptions(args, o, err)) << err;
        EXPECT_EQ(o.quality != 0, !args.empty()) << "only a quality asked for overrides the saved one";
        EXPECT_FLOAT_EQ(eng::SdlHost::qualityScale(o.quality), scale);
    }
    // The record's numbers, as the options screen saves them.
    for (const auto& [q, scale] : {std::pair{1, 0.5f}, {2, 0.75f}, {3, 1.0f}, {0, 1.0f}, {7, 1.0f}})
        EXPECT_FLOAT_EQ(eng::SdlHost::qualityScale(q), scale) << q;
}
