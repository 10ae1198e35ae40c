#pragma once

namespace zimblora {

// Each builds its scene, and is defined in that scene's layout.cpp.
[[gnu::weak]] void BuildLevel1();
[[gnu::weak]] void BuildLevel2();
[[gnu::weak]] void BuildLevel3();
[[gnu::weak]] void BuildLevel4();
[[gnu::weak]] void BuildLevel5();
[[gnu::weak]] void BuildLevel6();
[[gnu::weak]] void BuildLevel7();
[[gnu::weak]] void BuildLevel8();
[[gnu::weak]] void BuildLevel9();
[[gnu::weak]] void BuildLevel10();
[[gnu::weak]] void BuildLevel11();
[[gnu::weak]] void BuildLevel12();
[[gnu::weak]] void BuildLevel13();
[[gnu::weak]] void BuildLevel14();
[[gnu::weak]] void BuildLevel15();
[[gnu::weak]] void BuildLevel16();
[[gnu::weak]] void BuildLevel17();
[[gnu::weak]] void BuildLevel18();
[[gnu::weak]] void BuildLevel19();
[[gnu::weak]] void BuildLevel20();
[[gnu::weak]] void BuildLevel21();
[[gnu::weak]] void BuildLevel22();
[[gnu::weak]] void BuildLevel23();
[[gnu::weak]] void BuildLevel24();
[[gnu::weak]] void BuildLevel25();
[[gnu::weak]] void BuildLevel26();
[[gnu::weak]] void BuildLevel27();
[[gnu::weak]] void BuildLevel28();
[[gnu::weak]] void BuildLevel29();
[[gnu::weak]] void BuildLevel30();
[[gnu::weak]] void BuildLevel31();
[[gnu::weak]] void BuildLevel32();
[[gnu::weak]] void BuildLevel33();
[[gnu::weak]] void BuildLevel100();
[[gnu::weak]] void BuildLevel101();
[[gnu::weak]] void BuildLevel102();
[[gnu::weak]] void BuildLevel103();
[[gnu::weak]] void BuildLevel104();
[[gnu::weak]] void BuildLevel105();
[[gnu::weak]] void BuildLevel106();
[[gnu::weak]] void BuildLevel107();
[[gnu::weak]] void BuildLevel108();
[[gnu::weak]] void BuildLevel109();

}  // namespace zimblora
