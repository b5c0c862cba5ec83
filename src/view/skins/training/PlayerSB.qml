// The small blind still in the hand; its name is part of the picture.
PodLook {
    caption: "SB"
}
