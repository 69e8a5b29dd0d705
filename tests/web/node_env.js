// Under node, the module's environment gets the ZIBOU_* variables of the process (ZIBOU_FONTS).
Module.preRun = (Module.preRun || []).concat([function () {
  for (const key of Object.keys(process.env)) if (key.startsWith("ZIBOU_")) ENV[key] = process.env[key];
}]);
