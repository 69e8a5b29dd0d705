// Functions of emscripten's runtime that SDL's own scripts call (the mixer's audio resumes its
// context through autoResumeAudioContext) but that this emscripten does not bring in by itself.
mergeInto(LibraryManager.library, {
  zibou_web_keep__deps: ['$autoResumeAudioContext', '$dynCall'],
  zibou_web_keep: function () {},
});
