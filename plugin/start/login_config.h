// What the login dialog remembers in "Login.xml". The password is stored only on request, and then protected.
#pragma once

#include "host/toolkit/result.h"

struct LoginConfig
{
    bool offlineEnabled = true;
    bool remembersPassword = false;
    CString serverAddress;
    CString userName;
    CString password;
};

/// The defaults when the file cannot be read.
LoginConfig ReadLoginConfig();
toolkit::Status WriteLoginConfig(const LoginConfig& config);
