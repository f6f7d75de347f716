// Linked into every test program of the GUI layer: a message box still queued when a test ends fails
// that test, naming the box, and is forgotten, so that it never opens in a later test's event loop,
// where it would meet no scripted answer.
#include "QueuedMessageBoxes.h"

#include <gtest/gtest.h>

namespace {

class QueuedBoxesCheck : public testing::EmptyTestEventListener
{
    // The end events run before the result printer's, while the test is still the current one.
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const std::string& text : QueuedMessageBoxes::Pending())
            ADD_FAILURE() << "a message box was left queued: \"" << text << "\"";
        QueuedMessageBoxes::Discard();
    }
};

const bool Installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new QueuedBoxesCheck);
    return true;
}();

} // namespace
