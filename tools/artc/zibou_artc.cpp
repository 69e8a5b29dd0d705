// zibou_artc: compiles the art folder's JSON files into the one binary file that the game reads at
// start, with the very loader the game uses. Faults of the art do not stop it: they go into the file,
// so that a start from it reports what a start from the JSON files would; `zibou --check-assets`
// is what refuses them.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Art.h"
#include "platform/SafeFile.h"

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
    // Written aside and renamed, so that a game started during the build never reads half a file; a
    // temporary file an interrupted build left behind is replaced.
    const eng::WriteResult written = eng::writeFileAtomically(argv[2], bytes);
    if (!written.ok) {
        std::fprintf(stderr, "zibou_artc: %s\n", written.what.c_str());
        return 1;
    }
    std::printf("zibou_artc: %zu symbols from %zu files, %zu bytes\n", art.symbols().size(), art.sources().size(), bytes.size());
    return 0;
}
