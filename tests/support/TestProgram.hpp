#pragma once
// What every test program does after registering its layers' types: it runs with the source tree's
// content and a data folder of its own, so that a test that forgets its temporary data folder never
// touches a player's save, then runs the tests the command line names.

int RunTestProgram(int argc, char** argv);
