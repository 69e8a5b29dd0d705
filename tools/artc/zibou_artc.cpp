// zibou_artc: compiles the art folder's JSON files into the one binary file that the game reads at
// start, with the very loader the game uses. Faults of the art do not stop it: they go into the file,
// so that a start from it reports what a start from the JSON files would; `zibou --check-assets`
// is what refuses them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Art.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zibou_artc ART_FOLDER OUTPUT\n");
        return 2;
    }
    eng::ArtLibrary art;
    std::vector<eng::Problem> problems;
    art.loadFolder(argv[1], problems);
    for (const eng::Problem& p : problems)
        std::fprintf(stderr, "zibou_artc: %s%s%s: %s\n", p.file.c_str(), p.symbol.empty() ? "" : ": ", p.symbol.c_str(),
                     p.message.c_str());
    const std::string bytes = eng::compileArt(art.sources(), problems, art.symbols());
    // Written aside and renamed, so that a game started during the build never reads half a file.
    const std::string out = argv[2];
    const std::string tmp = out + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!f.flush()) {
            std::fprintf(stderr, "zibou_artc: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, out, ec);
    if (ec) {
        std::fprintf(stderr, "zibou_artc: cannot write %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    std::printf("zibou_artc: %zu symbols from %zu files, %zu bytes\n", art.symbols().size(), art.sources().size(), bytes.size());
    return 0;
}
