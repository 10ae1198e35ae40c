/*
 * Declares the scene builders, so that a caller can start a scene without including its headers or
 * knowing its classes. They share one signature, with no arguments and no result, so a single
 * function pointer type fits them all.
 */
#pragma once

namespace zimblora {

// Each builds its scene, and is defined in that scene's layout.cpp.
void BuildLevel1();
void BuildLevel2();
void BuildLevel3();
void BuildLevel4();
void BuildLevel5();
void BuildLevel6();
void BuildLevel7();
void BuildLevel8();
void BuildLevel9();
void BuildLevel10();
void BuildLevel11();
void BuildLevel12();
void BuildLevel13();
void BuildLevel14();
void BuildLevel15();
void BuildLevel16();
void BuildLevel17();
void BuildLevel18();
void BuildLevel19();
void BuildLevel20();
void BuildLevel21();
void BuildLevel22();
void BuildLevel23();
void BuildLevel24();
void BuildLevel25();
void BuildLevel26();
void BuildLevel27();
void BuildLevel28();
void BuildLevel29();
void BuildLevel30();
void BuildLevel31();
void BuildLevel32();
void BuildLevel33();
// The numbers jump from 33 to 100 here, so they cannot serve as a gapless index.
void BuildLevel100();
void BuildLevel101();
void BuildLevel102();
void BuildLevel103();
void BuildLevel104();
void BuildLevel105();
void BuildLevel106();
void BuildLevel107();
void BuildLevel108();
void BuildLevel109();

}  // namespace zimblora
