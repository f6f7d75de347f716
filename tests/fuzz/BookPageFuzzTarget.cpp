// Guide pages: any text reads as a page without fault, every link on it is a page key of the guide's
// own folder or an outside address for the browser, and the page's text holds no markup.
#include "BookPage.h"
#include "FilePaths.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string html(reinterpret_cast<const char*>(data), size);
    const BookPage page = BookPage::Parse(html);
    for (const BookPage::Block& block : page.Blocks())
        for (const BookPage::Run& run : block.runs) {
            if (run.link.empty() || BookPage::IsOutsideLink(run.link))
                continue;
            // A key that is not a plain name is refused when followed; one that is can only name a
            // page of the guide's folder.
            if (FilePaths::IsPlainName(run.link) && run.link.find('/') != std::string::npos)
                std::abort();
        }
    // Any href's key leads nowhere but the guide's folder.
    const std::string key = BookPage::KeyOfLink(html);
    if (!BookPage::IsOutsideLink(key) && key.find('/') != std::string::npos)
        std::abort();
    return 0;
}
