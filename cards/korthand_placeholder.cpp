// placeholder until the hand component lands
