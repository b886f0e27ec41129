#pragma once
/* Tarvo: lateral analysis of one pile by the p-y method.
 *
 * One call is one whole run. The current directory must hold NAMES.DAT, whose
 * first four lines name the input data file, the output report, the plot output
 * file and the runtime message file. A missing line, or a name holding a NUL
 * byte, ends the run with runtime error 3 to 6 (line 1 to 4).
 *
 *   interface   must be 11002 (any other value returns 99 and touches nothing)
 *   decimal     2 writes reals in the report and message file with a decimal comma
 *   unused      not read
 *
 * A NAMES.DAT may add, after its four names, the line TARVO_OPENED_THROUGH and
 * four paths, one a line: the four files are then opened through those paths
 * (a host that has checked the files and holds them open names its own
 * descriptors there, /proc/self/fd/N, which names descriptor N of the process
 * even where /proc is not mounted), and the four names stay what the run
 * reports (the report's banner, the error blocks). Without that line, lines
 * after the fourth are not read.
 *
 * Returns 0 for a normal run, the error number (100 + n for input error n,
 * 200 + n for runtime error n), -502 when no load case was analysed, -500 when a
 * case found no solution, or the warning part (one warning code, or -300).
 */
#define TARVO_OPENED_THROUGH "Opened through:"

#ifdef __cplusplus
extern "C" {
#endif

int LGO(int interface_number, int decimal_mode, int unused);

#ifdef __cplusplus
}
#endif
