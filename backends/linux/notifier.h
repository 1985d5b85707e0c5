/* What a notifier offers on Linux. It is the shared library libZUDivede.CNotify.so, in a folder
 * that the loader searches, and it is loaded for one call. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Both texts are UTF-8, and valid during the call. `Notify` may overwrite the characters of
 * `*program_id`, or point it at a text of its own, which is copied; it must not free it.
 * It returns 0 for success. */
int Notify(char** program_id, const char* information);

#ifdef __cplusplus
}
#endif
