/*
 * Catches the signals of a crash, writes the heading and a backtrace to a file, and lets the
 * signal take its former course. The path, the heading and the buffers are made ready beforehand,
 * so CreateMiniDumperEx must run before a crash can be recorded. Calling it again only changes the
 * dump's path.
 */
#include "host/platform/mini_dumper_ex.h"

#include "host/toolkit/paths.h"

#include <QFile>

#include <array>
#include <csignal>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

CMiniDumperEx* g_dumper = nullptr;
// Indexed by signal number.
std::array<struct sigaction, NSIG> g_previousActions;
std::array<void*, 128> g_frames;

// A stack that has overflowed cannot run the handler.
void ProvideSignalStack()
{
    static std::array<char, 1 << 17> memory;
    stack_t stack{};
    // An alternate stack that is already set up is kept.
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE)) {
        stack = {.ss_sp = memory.data(), .ss_flags = 0, .ss_size = memory.size()};
        sigaltstack(&stack, nullptr);
    }
}

} // namespace

CMiniDumperEx& CMiniDumperEx::CreateMiniDumperEx(const CString& name, const CString& folder)
{
    if (!g_dumper) {
        g_dumper = new CMiniDumperEx;  // never deleted: a crash may come during exit
        backtrace(g_frames.data(), 1); // its first call loads a library, which a handler must not do
        ProvideSignalStack();
        struct sigaction action = {};
        action.sa_handler = OnCrash;
        action.sa_flags = SA_ONSTACK;
        for (const int signal : kFatalSignals)
            sigaction(signal, &action, &g_previousActions[signal]);
    }
    g_dumper->m_dumpPath = QFile::encodeName(toolkit::WithSeparator(folder) + u"%1-%2.txt"_s.arg(name).arg(getpid()));
    return *g_dumper;
}

void CMiniDumperEx::SetAppPath(const CString& path)
{
    m_heading = QFile::encodeName(path) + '\n';
}

void CMiniDumperEx::OnCrash(int signal)
{
    // Restored first, so that the same signal cannot lead back into this handler.
    sigaction(signal, &g_previousActions[signal], nullptr);
    const int file = open(g_dumper->m_dumpPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The condition also writes the heading; an empty one writes 0 bytes and still passes.
    if (file >= 0 && write(file, g_dumper->m_heading.constData(), g_dumper->m_heading.size()) >= 0)
        backtrace_symbols_fd(g_frames.data(), backtrace(g_frames.data(), g_frames.size()), file);
    // The signal is blocked while its handler runs, so this one arrives after the return and meets
    // the former action.
    raise(signal);
}
