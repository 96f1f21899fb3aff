#include "tests/support/testing.h"

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const Sandbox sandbox(argc, argv);
    return RUN_ALL_TESTS();
}

#ifdef __SANITIZE_ADDRESS__
// Mesa's driver is unloaded with the display, and the leak check would then miss its globals and its name.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif
