#include "tests/support/modal_answers.h"
#include "tests/support/testing.h"

namespace {

// Every test begins in a home of its own, so that a program run whole passes as each of its tests does alone.
class FreshHomes final : public testing::EmptyTestEventListener
{
public:
    explicit FreshHomes(Sandbox& sandbox) : m_sandbox(sandbox) {}

    void OnTestEnd(const testing::TestInfo&) override { m_sandbox.Renew(); }

private:
    Sandbox& m_sandbox;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    Sandbox sandbox(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshHomes(sandbox));
    testing::UnitTest::GetInstance()->listeners().Append(ModalAnswers::NewBoxTableReport());
    return RUN_ALL_TESTS();
}

#ifdef __SANITIZE_ADDRESS__
// Mesa's driver is unloaded with the display, and the leak check would then miss its globals and its name.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif
