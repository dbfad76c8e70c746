#pragma once

namespace mrkuz {

// Before the application exists: standard input, output and error that the
// program was started without are opened on /dev/null, so that nothing the
// program opens later (the display's connection, say) takes their numbers
// and gets written to as if it were the error output; and the soft limit on
// open files is raised as far as the hard limit allows. Where it stays low,
// Qt's pool of helper threads is kept small.
void guardDescriptors();

// Before the application exists, where the limits set on the program make
// starting a thread likely to fail: threads are given small stacks and share
// one allocator arena; a small limit on the stack is raised as far as
// allowed and is not every thread's size. False, having said so in one
// line, when the stack is too small for the window or too few threads can
// be started for the toolkit.
bool guardThreads();

// After the application exists, before the window: where threads are
// scarce, Qt's pool of helper threads is given its thread now and never
// grows, so that no drawing waits on a thread that could not start. False,
// having said so in one line, when not one could be started.
bool guardThreadPool();

// After the application exists: whether the program can draw on its screen
// (16 bits a pixel or more). When it cannot, says so in one line on stderr.
bool displayIsUsable();

} // namespace mrkuz
