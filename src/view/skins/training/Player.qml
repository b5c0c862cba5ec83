// A player still in the hand, or (tinted) the one who went all in.
PodLook {
}
