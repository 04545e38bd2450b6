// The skywave field of 47 CFR 73.190 for a characteristic field of 100 mV/m at 1 km, in dB above
// 1 uV/m, over a path of slant distance D km whose midpoint lies at geomagnetic latitude PhiM:
//
//   Formula 1, 50 % of the time:  Fc(50) = (97.5 - 20 log10 D) - (2 pi + 4.95 tan^2 PhiM) sqrt(D/1000)
//                                 with |PhiM| taken as 60 degrees where it is greater;
//   Formula 2, 10 % of the time:  Fc(10) = Fc(50) + Delta, Delta = 6 dB where |PhiM| < 40,
//                                 0.2 |PhiM| - 2 from 40 to 60, and 10 above 60.
//
// A station radiating E mV/m at 1 km toward the pertinent angle lays 10^(Fc/20) E / 100 uV/m.
//
// The formulas are computed as the rule writes them. Their use in a study carries the
// geomagnetic latitude to 0.1 degree (the rule's note on computing its formulas' degrees) and
// the field to 0.01 dB, as the rule's own worked example (73.185(d)) carries them: its Delta of
// 8.42 dB is 0.2 x 52.1 - 2, where the unrounded latitude of its path, 52.133 degrees, would give
// 8.43, and its 10 % field of 0.1616 mV/m comes from Fc(10) = 35.87 dB.
#pragma once

namespace skywave {

// The latitude beyond which Formula 1 is evaluated at 60 degrees.
constexpr double latitude_cap_deg = 60.0;

double fc50_dbu(double slant_km, double geomagnetic_latitude_deg);
double delta_db(double geomagnetic_latitude_deg);
double fc10_dbu(double slant_km, double geomagnetic_latitude_deg);

// The geomagnetic latitude and a field in dB as a study carries them: to 0.1 degree and 0.01 dB.
double carried_latitude_deg(double geomagnetic_latitude_deg);
double carried_dbu(double dbu);

// The field in mV/m of a station radiating radiation_mv_m at 1 km toward the path, for a value
// of Fc in dB above 1 uV/m.
double skywave_mv_m(double fc_dbu, double radiation_mv_m);

} // namespace skywave
