#pragma once
// Enumerations of the table and the cannons that a fish stores or receives. Their values are set
// out where the seat and the cannon are built; the fish only keeps and compares them.
//
// PlayerPos: a screen seat of the fishing table, 1 to 4 (1 and 2 at the top).
// BarrelNum: the barrel art of a cannon; on a fish it holds the cannon kind of the hitting bullet.
enum PlayerPos : int;
enum BarrelNum : int;
