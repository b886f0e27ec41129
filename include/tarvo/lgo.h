#pragma once
/* Tarvo: lateral analysis of one pile by the p-y method.
 *
 * One call is one whole run. The current directory must hold NAMES.DAT, whose
 * first four lines name the input data file, the output report, the plot output
 * file and the runtime message file.
 *
 *   interface   must be 11002 (any other value returns 99 and touches nothing)
 *   decimal     2 writes reals in the report and message file with a decimal comma
 *   unused      not read
 *
 * Returns 0 for a normal run, the error number (100 + n for input error n,
 * 200 + n for runtime error n), -502 when no load case was analysed, -500 when a
 * case found no solution, or the warning part (one warning code, or -300).
 */
#ifdef __cplusplus
extern "C" {
#endif

int LGO(int interface_number, int decimal_mode, int unused);

#ifdef __cplusplus
}
#endif
